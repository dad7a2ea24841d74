#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

#include <array>

namespace eng {

// The transform of a UI element: a rectangle placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored
// position (pivot relative to the anchor point) and a size delta (size beyond the
// anchors' span). A parent without a rectangle counts as a zero-size one at its origin.
class RectTransform : public Transform {
public:
    Vec2 anchorMin = {0.5f, 0.5f};
    Vec2 anchorMax = {0.5f, 0.5f};
    Vec2 pivot = {0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta = {100, 100};

    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 p) override;

    // The rectangle in this object's own space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const;
    void setSize(Vec2 size);
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vec3, 4> worldCorners() const;
    // Places the rectangle to fill its parent exactly.
    void stretchToParent();
    // Used by the root of a canvas, whose rectangle is the screen.
    void setRootSize(Vec2 size) { rootSize_ = size; hasRootSize_ = true; }

private:
    Rect parentRect() const;
    Vec2 anchorPoint(const Rect& parent) const;
    Vec2 rootSize_;
    bool hasRootSize_ = false;
};

} // namespace eng
