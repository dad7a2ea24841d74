#pragma once
#include "engine/core/Vector.h"
#include "engine/input/TouchPhase.h"

namespace eng {

// One finger on the screen in this frame. Positions are reference-screen pixels,
// origin bottom left; `deltaPosition` is the movement since the previous frame.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace eng
