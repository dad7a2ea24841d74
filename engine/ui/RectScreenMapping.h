#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace eng {

class RectTransform;

// Between reference-screen pixels and a UI rectangle's own units, through the canvas
// that draws it (scale factor, camera). Rectangles are taken as drawn without rotation.
class RectScreenMapping {
public:
    // The screen point in the rectangle's own space (pivot at the origin).
    static Vec2 screenToLocal(const RectTransform& rect, Vec2 screenPoint);
    // Screen pixels per unit of the rectangle along x and y.
    static Vec2 pixelsPerUnit(const RectTransform& rect);
    // The rectangle as drawn on the screen (the box around it when turned).
    static Rect screenRect(const RectTransform& rect);
    // A movement in screen pixels as a movement in the rectangle's own units.
    static Vec2 screenDeltaToLocal(const RectTransform& rect, Vec2 screenDelta);
};

} // namespace eng
