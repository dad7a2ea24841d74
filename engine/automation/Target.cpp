/*
 * Turns the text of a target into a kind and its parts, or an error message. Target::parse chooses
 * by prefix between an object path, a bound operation, and a type with an optional field. Type,
 * field and operation names are checked against the type registry, so misspelt ones are caught at
 * parsing. Object paths are checked for their shape only, and whether such an object exists is
 * left open.
 */
#include "engine/automation/Target.h"

#include "engine/core/TypeRegistry.h"

#include <cctype>
#include <charconv>

namespace eng {
namespace {

bool isIdentifier(std::string_view s) {
    // The cast matters because the character tests are undefined for negative char values, which
    // bytes outside ASCII can be.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The shape is tested before the registry, so text that could not be a type name gets the list of
// target forms instead of an unknown type message.
const TypeInfo* registeredType(std::string_view name, std::string& error) {
    if (!isIdentifier(name)) {
        error = "'" + std::string(name) + "' is not a target (@path, Type, Type.field, Type.field[i] or bound:Type.Operation)";
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::instance().find(name);
    if (!type) error = "no component type named '" + std::string(name) + "'";
    return type;
}

// "field" or "field[3]".
bool splitIndex(std::string_view member, Target& target, std::string& error) {
    size_t open = member.find('[');
    if (open == std::string_view::npos) {
        target.field = member;
        return true;
    }
    std::string_view digits = member.substr(open + 1);
    // The bracket must close at the very end: items[3] is accepted, while items[3 and items[3]x
    // are not.
    if (digits.empty() || digits.back() != ']') {
        error = "a list index is written field[N]";
        return false;
    }
    digits.remove_suffix(1);
    int index = -1;
    auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Refuses items[], items[x] and items[1.5], which are not whole numbers, and items[-1], which
    // parses but is below 0.
    if (failure != std::errc() || end != digits.data() + digits.size() || index < 0) {
        error = "a list index must be a whole number from 0, got '" + std::string(digits) + "'";
        return false;
    }
    target.field = member.substr(0, open);
    target.index = index;
    return true;
}

std::optional<Target> parsePath(std::string_view text, Target target, std::string& error) {
    target.kind = Target::Kind::Path;
    target.path = text.substr(1);
    // One leading slash is optional, so @/Canvas and @Canvas give the same path; target.text keeps
    // the spelling of the script for messages.
    if (!target.path.empty() && target.path.front() == '/') target.path.erase(0, 1);
    // Every part between slashes must have a name, so @, @Canvas/ and @Canvas//Button are refused.
    if (target.path.empty() || target.path.back() == '/' || target.path.find("//") != std::string::npos) {
        error = "'" + target.text + "' is not an object path like @Canvas/Panel/Button";
        return std::nullopt;
    }
    return target;
}

std::optional<Target> parseBound(std::string_view bound, Target target, std::string& error) {
    target.kind = Target::Kind::Bound;
    size_t dot = bound.find('.');
    // Catches both a missing dot and a dot with nothing after it, as in bound:Button and
    // bound:Button. with its final dot.
    if (dot == std::string_view::npos || dot + 1 >= bound.size()) {
        error = "a bound target is written bound:Type.Operation";
        return std::nullopt;
    }
    target.typeName = bound.substr(0, dot);
    target.operation = bound.substr(dot + 1);
    const TypeInfo* type = registeredType(target.typeName, error);
    if (!type) return std::nullopt;
    // Several operations may share a name; one is enough for the target to be valid.
    if (type->operationsNamed(target.operation).empty()) {
        error = target.typeName + " has no operation '" + target.operation + "'";
        return std::nullopt;
    }
    return target;
}

std::optional<Target> parseTypeOrField(std::string_view text, Target target, std::string& error) {
    size_t dot = text.find('.');
    // Without a dot, substr takes the whole text, which is then the type name.
    target.typeName = text.substr(0, dot);
    const TypeInfo* type = registeredType(target.typeName, error);
    if (!type) return std::nullopt;
    if (dot == std::string_view::npos) {
        target.kind = Target::Kind::Type;
        return target;
    }
    target.kind = Target::Kind::Field;
    if (!splitIndex(text.substr(dot + 1), target, error)) return std::nullopt;
    // The name is looked up without its index, and the index is not compared with a list length
    // here.
    if (!type->findField(target.field)) {
        error = target.typeName + " has no field '" + target.field + "'";
        return std::nullopt;
    }
    return target;
}

} // namespace

std::optional<Target> Target::parse(std::string_view text, std::string& error) {
    Target target;
    target.text = text;
    if (text.starts_with('@')) return parsePath(text, target, error);
    // Skips the six characters of the prefix, so parseBound sees only Type.Operation.
    if (text.starts_with("bound:")) return parseBound(text.substr(6), target, error);
    return parseTypeOrField(text, target, error);
}

// Looked up by name on each call, since a target stores no type pointer. Path targets have no type
// name and give null.
const TypeInfo* Target::type() const { return typeName.empty() ? nullptr : TypeRegistry::instance().find(typeName); }

} // namespace eng
