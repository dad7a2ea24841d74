#pragma once
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {

class GameObject;
class World;

// The desktop's list of controls, drawn over everything on a screen-space canvas of its
// own. It is made the first time it is shown and lives across scene loads.
class InputHelpOverlay {
public:
    explicit InputHelpOverlay(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    void show(World& world, bool visible);
    GameObject* root() const { return root_.get(); }

private:
    GameObject* build(World& world);

    std::vector<std::string> lines_;
    Ref<GameObject> root_;
};

} // namespace eng
