#pragma once

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// A script dragged by its own object: the finger that went down on the object's own
// 2D collider holds it until that finger is lifted.
class OwnColliderDrag {
public:
    enum class Phase { Idle, Held, Released };

    // This frame's phase for the object; call it once a frame.
    Phase step(const eng::GameObject& self);
    bool dragging() const { return dragging_; }

private:
    bool dragging_ = false;
};

} // namespace game
