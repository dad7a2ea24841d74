/*
 * Turns a script target into what a command needs: an object, a screen point or a field's JSON
 * value. Each look-up resolves the target again in the context's world. On failure the result is
 * empty and the reason goes to `why`.
 */
#include "engine/automation/TargetLookup.h"

#include "engine/automation/ScriptContext.h"
#include "engine/automation/TargetResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

GameObject* TargetLookup::object(const ScriptContext& context, const Target& target, std::string& why) {
    ResolvedTarget r = TargetResolver::resolve(context.world(), target);
    if (r.object) return r.object;
    // A found target without an object holds a plain value, so a number field holding 12 gives
    // "... holds 12, not an object".
    why = r.found() ? target.text + " holds " + r.value->dump() + ", not an object" : r.missing;
    return nullptr;
}

std::optional<Vec2> TargetLookup::screenPoint(const ScriptContext& context, const Target& target, std::string& why) {
    GameObject* o = object(context, target, why);
    if (!o) return std::nullopt;
    return context.ports().screenPoint(*o, why);
}

std::optional<nlohmann::json> TargetLookup::namedField(const ScriptContext& context, const Target& target,
                                                       const std::string& field, const char* fieldType,
                                                       std::string& why) {
    ResolvedTarget r = TargetResolver::resolve(context.world(), target);
    if (!r.found()) {
        why = r.missing;
        return std::nullopt;
    }
    if (!r.object) {
        // Any type name but "bool" is checked as a string.
        bool fits = std::string(fieldType) == "bool" ? r.value->is_boolean() : r.value->is_string();
        if (fits) return r.value;
        why = target.text + " holds " + r.value->dump() + ", not a " + fieldType;
        return std::nullopt;
    }
    for (auto& c : r.object->components()) {
        const TypeInfo* type = c->typeInfo();
        const FieldInfo* f = type ? type->findField(field) : nullptr;
        // A field with the right name but another type does not end the search; the next component
        // is tried.
        if (f && f->typeName == fieldType) return f->write(*c);
    }
    why = "'" + r.object->path() + "' has no component with a " + fieldType + " field '" + field + "'";
    return std::nullopt;
}

} // namespace eng
