#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class Camera;
class GameObject;
} // namespace eng

namespace game {

// What is under the finger, found the way every chapter-2 level script finds it: a 2D
// physics ray from the main camera through the pointer's screen position. `object` is
// the object that carries the physics body of the hit collider (the collider's own
// object when it belongs to no body); `collider` is the collider's own object. A press
// on a UI element that takes touches (the frame's buttons and panels, an ad) finds
// nothing: it is not meant for the level's world.
struct PointerPick {
    static constexpr float kReach = 100;

    eng::Ref<eng::GameObject> object;
    eng::Ref<eng::GameObject> collider;

    static PointerPick underPointer(float maxDistance = kReach);
    // The same under any screen point (another finger's, say).
    static PointerPick at(eng::Vec2 screen, float maxDistance = kReach);
    // The same seen through another camera than the main one.
    static PointerPick through(const eng::Camera& camera, eng::Vec2 screen, float maxDistance = kReach);
    // The pointer (or the screen point) stands on a UI element that takes touches.
    static bool onInterface();
    static bool onInterface(eng::Vec2 screen);
    explicit operator bool() const { return static_cast<bool>(collider); }
    // The picked object's or collider's name equals `name` exactly.
    bool objectNamed(const char* name) const;
    bool colliderNamed(const char* name) const;
};

// Dragging at a drag depth: the pointer's screen position seen at `depth` in front of
// the main camera. Without a camera the screen point itself, at depth 0.
class DragDepth {
public:
    static constexpr float kDefault = 10;
    static constexpr float kDeep = 10.368653f;

    static eng::Vec3 pointerWorldPoint(float depth);
    static eng::Vec3 worldPointOfScreen(eng::Vec2 screen, float depth);
    static eng::Vec3 screenPointOf(eng::Vec3 world);
    // Puts the object at the pointer's world point at that depth; its rotation stays.
    static void drag(eng::GameObject& object, float depth);
};

} // namespace game
