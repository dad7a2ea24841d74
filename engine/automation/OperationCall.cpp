/*
 * Chooses which overload of a reflected operation suits an argument written as text, and converts
 * the text to that overload's type. Callers gather the candidates first; checkArgument tries the
 * match without a world, and bind repeats it and then finds an @path object in the world. Both use
 * the same matching function, so a text that passes the check picks the same overload when bound.
 * Errors are returned as text, and an empty result means success.
 */
#include "engine/automation/OperationCall.h"
#include "engine/automation/NumberText.h"

#include "engine/core/EventList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

const OperationInfo* withKind(const std::vector<const OperationInfo*>& overloads, ArgKind kind) {
    for (auto* op : overloads)
        if (op->argument == kind) return op;
    return nullptr;
}

// The overload the text fits, in the order of preference; the argument is converted
// except for objects, which only exist once the script runs.
const OperationInfo* fit(const std::vector<const OperationInfo*>& overloads, const std::optional<std::string>& text,
                         Argument& converted) {
    if (!text) return withKind(overloads, ArgKind::None);
    // Without an object overload, an @path falls through and can still be taken as a plain string.
    if (text->starts_with('@'))
        if (auto* op = withKind(overloads, ArgKind::Object)) return op;
    // `5` prefers int and tries float when there is no int overload. `5.5` is not whole and
    // `3000000000` overflows a 32-bit int, so both start at float.
    if (auto i = wholeNumberIn(*text))
        if (auto* op = withKind(overloads, ArgKind::Int)) {
            converted = *i;
            return op;
        }
    if (auto f = finiteNumberIn(*text))
        if (auto* op = withKind(overloads, ArgKind::Float)) {
            converted = *f;
            return op;
        }
    if (*text == "true" || *text == "false")
        if (auto* op = withKind(overloads, ArgKind::Bool)) {
            converted = *text == "true";
            return op;
        }
    // Strings come last because they accept any text; tried earlier, they would hide the numeric
    // and bool overloads.
    if (auto* op = withKind(overloads, ArgKind::String)) {
        converted = *text;
        return op;
    }
    return nullptr;
}

} // namespace

std::vector<const OperationInfo*> OperationCall::overloads(const TypeInfo* type, const std::string& name) {
    std::vector<const OperationInfo*> found;
    if (type) found = type->operationsNamed(name);
    return found;
}

std::vector<const OperationInfo*> OperationCall::objectOverloads(const std::string& name) {
    std::vector<const OperationInfo*> found;
    // Each kind is asked for once, so the result holds at most one overload per kind and is empty
    // for an unknown name.
    for (ArgKind kind : {ArgKind::None, ArgKind::Bool, ArgKind::Int, ArgKind::Float, ArgKind::String, ArgKind::Object})
        if (const OperationInfo* op = EventList::findObjectOperation(name, kind)) found.push_back(op);
    return found;
}

std::string OperationCall::signatures(const std::vector<const OperationInfo*>& overloads, const std::string& name) {
    std::string text;
    for (auto* op : overloads)
        text += (text.empty() ? "" : ", ") + name + "(" +
                (op->argument == ArgKind::None ? std::string() : std::string(argKindName(op->argument))) + ")";
    return text;
}

std::optional<std::string> OperationCall::checkArgument(const std::vector<const OperationInfo*>& overloads,
                                                        const std::optional<std::string>& argument) {
    // Only whether an overload fits matters here, so the converted value is dropped.
    Argument ignored;
    if (fit(overloads, argument, ignored)) return std::nullopt;
    return (argument ? "'" + *argument + "' fits none of " : "an argument is needed by ") +
           signatures(overloads, overloads.empty() ? "?" : overloads.front()->name);
}

std::optional<std::string> OperationCall::bind(const std::vector<const OperationInfo*>& overloads,
                                               const std::optional<std::string>& argument, const World& world,
                                               const OperationInfo*& chosen, Argument& converted) {
    // Passing this check guarantees that the fit below finds an overload, so `chosen` is not null
    // when read.
    if (auto error = checkArgument(overloads, argument)) return error;
    chosen = fit(overloads, argument, converted);
    if (chosen->argument != ArgKind::Object) return std::nullopt;
    // The object kind is chosen only for text starting with '@', so the argument is present and
    // dropping its first character leaves the path.
    GameObject* object = world.findByPath(argument->substr(1));
    if (!object) return "no object at " + *argument;
    converted = Ref<GameObject>(object);
    return std::nullopt;
}

} // namespace eng
