#pragma once
#include "engine/automation/ResolvedTarget.h"
#include "engine/automation/Target.h"
#include "engine/core/Vector.h"

#include <optional>
#include <string>

namespace eng {

class GameObject;
class ScriptContext;

// Target look-ups shared by the commands: each returns nothing and says why when the
// target does not name what the command needs.
class TargetLookup {
public:
    static GameObject* object(const ScriptContext& context, const Target& target, std::string& why);
    // The centre of the object on the reference screen.
    static std::optional<Vec2> screenPoint(const ScriptContext& context, const Target& target, std::string& why);
    // The first string (or bool) field with this name among the object's components;
    // for a target that names a value, that value.
    static std::optional<nlohmann::json> namedField(const ScriptContext& context, const Target& target,
                                                    const std::string& field, const char* fieldType,
                                                    std::string& why);
};

} // namespace eng
