#pragma once
#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// How the chapter-2 levels find and move the thing under a finger: a 2D ray cast from
// the main camera through a screen point, and dragging an object to the world point
// under the pointer at a depth in front of the camera.
class PointerPick {
public:
    static constexpr float kDistance = 100;
    static constexpr float kDragDepth = 10;

    // What lies under the screen point; reads false with no main camera or no hit.
    static eng::RaycastHit2D at(eng::Vec2 screen, float distance = kDistance);
    static eng::RaycastHit2D underPointer(float distance = kDistance);
    // The object carrying the hit collider's body, or the collider's own without one.
    static eng::GameObject* pickedObject(const eng::RaycastHit2D& hit);
    // The collider's own object.
    static eng::GameObject* pickedCollider(const eng::RaycastHit2D& hit);
    // Puts the object at the world point under the pointer, `depth` in front of the
    // main camera; its rotation is left alone.
    static void drag(eng::GameObject& object, float depth = kDragDepth);
};

} // namespace game
