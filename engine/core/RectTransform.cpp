/*
 * Works out where anchors, pivot and size put a rectangle in its parent, on demand and with the
 * result cached. Readers go through placed(), which first brings the parent's placement up to date
 * and then compares stamps and inputs to decide whether its own still holds. Setters only write
 * inputs, so the next read notices the change. A freeze skips even that comparison after the first
 * check.
 */
#include "engine/core/RectTransform.h"

namespace eng {
namespace {
// Starts at 1 because stamp 0 means never placed, or no parent rectangle.
std::uint64_t nextStamp = 1;
std::uint64_t lastFreeze = 0;
std::uint64_t currentFreeze = 0;  // 0: rects may move
} // namespace

RectTransform::Freeze::Freeze() : outermost_(currentFreeze == 0) {
    // A nested freeze keeps the outer one's number and leaves ending it to the outer one. Each
    // outermost freeze gets a new number, so checks made in an earlier one no longer count.
    if (outermost_) currentFreeze = ++lastFreeze;
}

std::uint64_t RectTransform::Freeze::current() { return currentFreeze; }

RectTransform::Freeze::~Freeze() {
    if (outermost_) currentFreeze = 0;
}

RectTransform::Inputs RectTransform::inputs() const {
    return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, rootSize_, localPosition_, hasRootSize_};
}

const RectTransform::Placement& RectTransform::placed() const {
    if (currentFreeze != 0 && checkedInFreeze_ == currentFreeze) return placement_;
    checkedInFreeze_ = currentFreeze;
    // Recursion up the parents: one that is placed again gets a new stamp, which makes this
    // comparison fail and the change travel down.
    const RectTransform* parentRectTransform = parent() ? parent()->asRect() : nullptr;
    const Placement* above = parentRectTransform ? &parentRectTransform->placed() : nullptr;
    std::uint64_t aboveStamp = above ? above->stamp : 0;
    Inputs now = inputs();
    if (placement_.stamp != 0 && placedIn_ == parent() && parentStamp_ == aboveStamp && placedFrom_ == now)
        return placement_;
    Rect p = above ? above->rect : Rect{};
    Vec2 s = hasRootSize_ ? rootSize_
                          : Vec2{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                                 p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    // The pivot is the origin: size 100 by 40 with pivot (0.5, 0) gives x -50, y 0.
    placement_.rect = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    if (hasRootSize_) {
        placement_.localPosition = localPosition_;
    } else {
        Vec2 at = anchorPoint(p) + anchoredPosition;
        placement_.localPosition = {at.x, at.y, localPosition_.z};
    }
    placement_.stamp = nextStamp++;
    TransformChanges::note();
    placedFrom_ = now;
    placedIn_ = parent();
    parentStamp_ = aboveStamp;
    return placement_;
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = parent() ? parent()->asRect() : nullptr;
    return p ? p->placed().rect : Rect{};
}

// The point the pivot is measured from, in the parent's space. For a parent from x -100 to 100
// with anchors 0.25 and 0.75, low is -50 and high is 50; pivot 0.5 gives 0.
Vec2 RectTransform::anchorPoint(const Rect& parent) const {
    Vec2 low = parent.min() + Vec2{parent.width * anchorMin.x, parent.height * anchorMin.y};
    Vec2 high = parent.min() + Vec2{parent.width * anchorMax.x, parent.height * anchorMax.y};
    return low + Vec2{(high.x - low.x) * pivot.x, (high.y - low.y) * pivot.y};
}

Vec2 RectTransform::size() const { return placed().rect.size(); }

void RectTransform::setSize(Vec2 s) {
    Rect p = parentRect();
    // Solves the size formula in placed() for sizeDelta: width 150 in a parent 200 wide with
    // anchors 0 and 1 needs -50.
    sizeDelta = {s.x - p.width * (anchorMax.x - anchorMin.x), s.y - p.height * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const { return placed().rect; }

Vec3 RectTransform::localPosition() const { return placed().localPosition; }

void RectTransform::setLocalPosition(Vec3 p) {
    if (hasRootSize_) {
        changeLocal(localPosition_, p);
        return;
    }
    // x and y are stored as an offset from the anchor point, so they follow the parent when it is
    // resized later; z is kept as given.
    anchoredPosition = Vec2{p.x, p.y} - anchorPoint(parentRect());
    localPosition_.z = p.z;
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    validatePlacements();
    return {transformPointPlaced({r.x, r.y, 0}), transformPointPlaced({r.x, r.y + r.height, 0}),
            transformPointPlaced({r.x + r.width, r.y + r.height, 0}), transformPointPlaced({r.x + r.width, r.y, 0})};
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

} // namespace eng
