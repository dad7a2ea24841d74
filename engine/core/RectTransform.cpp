#include "engine/core/RectTransform.h"

namespace eng {

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Vec2 RectTransform::anchorPoint(const Rect& parent) const {
    Vec2 low = parent.min() + Vec2{parent.width * anchorMin.x, parent.height * anchorMin.y};
    Vec2 high = parent.min() + Vec2{parent.width * anchorMax.x, parent.height * anchorMax.y};
    return low + Vec2{(high.x - low.x) * pivot.x, (high.y - low.y) * pivot.y};
}

Vec2 RectTransform::size() const {
    if (hasRootSize_) return rootSize_;
    Rect p = parentRect();
    return {p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::setSize(Vec2 s) {
    Rect p = parentRect();
    sizeDelta = {s.x - p.width * (anchorMax.x - anchorMin.x), s.y - p.height * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec3 RectTransform::localPosition() const {
    if (hasRootSize_) return localPosition_;
    Vec2 p = anchorPoint(parentRect()) + anchoredPosition;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::setLocalPosition(Vec3 p) {
    if (hasRootSize_) {
        localPosition_ = p;
        return;
    }
    anchoredPosition = Vec2{p.x, p.y} - anchorPoint(parentRect());
    localPosition_.z = p.z;
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    return {transformPoint({r.x, r.y, 0}), transformPoint({r.x, r.y + r.height, 0}),
            transformPoint({r.x + r.width, r.y + r.height, 0}), transformPoint({r.x + r.width, r.y, 0})};
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

} // namespace eng
