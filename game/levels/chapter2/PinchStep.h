#pragma once
#include "engine/core/Vector.h"

namespace eng {
class Transform;
} // namespace eng

namespace game {

// The two-finger scaling of the chapter-2 pinch levels. With exactly two touches on the
// screen, the object grows by `step` in every axis in a frame in which the fingers move
// apart and shrinks by it in a frame in which they move together: one step a frame,
// however far they moved. The touches' positions are written to `first` and `second`.
class PinchStep {
public:
    // Returns false, changing nothing, unless exactly two touches are down.
    static bool apply(eng::Transform& scaled, float step, eng::Vec2& first, eng::Vec2& second);
};

} // namespace game
