#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace eng {

class Component;
class GameObject;

// What a target points at in the running world: an object (and the component named,
// when the target named one), or the value of a field. `missing` says why nothing was
// found.
struct ResolvedTarget {
    GameObject* object = nullptr;
    Component* component = nullptr;
    std::optional<nlohmann::json> value;
    std::string missing;

    bool found() const { return object || value; }
};

} // namespace eng
