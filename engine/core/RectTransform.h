#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

#include <array>
#include <cstdint>

namespace eng {

// The transform of a UI element: a rectangle placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored
// position (pivot relative to the anchor point) and a size delta (size beyond the
// anchors' span). A parent without a rectangle counts as a zero-size one at its origin.
// Where the anchors place it is cached, with the inputs it came from and the parent's
// placement it was made in: a change to either places it again, deep trees included.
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

    const RectTransform* asRect() const override { return this; }

    // This rectangle placed in its parent: checks the line of rect transforms above.
    struct Placement {
        Rect rect;
        Vec3 localPosition;
        std::uint64_t stamp = 0;  // new whenever it is placed again
    };
    const Placement& placed() const;

    // While one lives, no rect is moved (the frame is drawn or hit-tested): each
    // placement is checked once, not once per reader.
    class Freeze {
    public:
        Freeze();
        ~Freeze();
        Freeze(const Freeze&) = delete;
        Freeze& operator=(const Freeze&) = delete;
        // The freeze in force (different for each), 0 when rects may move.
        static std::uint64_t current();

    private:
        bool outermost_;
    };

protected:
    Vec3 placedLocalPosition() const override { return placement_.localPosition; }

private:
    // Everything a placement is made from besides the parent's rectangle.
    struct Inputs {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, rootSize;
        Vec3 local;
        bool hasRootSize = false;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    Rect parentRect() const;
    Vec2 anchorPoint(const Rect& parent) const;
    Vec2 rootSize_;
    bool hasRootSize_ = false;
    mutable Placement placement_;
    mutable Inputs placedFrom_;
    mutable const Transform* placedIn_ = nullptr;
    mutable std::uint64_t parentStamp_ = 0;
    mutable std::uint64_t checkedInFreeze_ = 0;
};

} // namespace eng
