#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {

// What the event system tells a handler about one pointer (a finger, or the mouse).
// Positions are reference-screen pixels, origin bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    // Movement since the previous event sent for this pointer.
    Vec2 delta;
    Vec2 pressPosition;
    // Mouse wheel notches of this frame (up and right are positive).
    Vec2 scrollDelta;
    // The topmost raycast target under the pointer.
    Ref<GameObject> pointerEnter;
    // The object that took the press, and the one the pointer went down on.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    // The object that takes the drag of this pointer.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Still a click if released now (not dragged, not moved off the pressed object).
    bool eligibleForClick = false;
    int clickCount = 0;
    // Set by a handler to tell the event system it took the event.
    bool used = false;
};

} // namespace eng
