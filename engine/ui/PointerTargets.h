#pragma once
#include "engine/ui/EventSystem.h"

namespace eng {

// What the event system hits under a screen point: the UI's raycast-target graphics,
// and the 2D colliders of the world seen through the main camera.
class PointerTargets {
public:
    static EventSystem::Raycaster raycaster();
    static EventSystem::ColliderPicker colliderPicker();
};

} // namespace eng
