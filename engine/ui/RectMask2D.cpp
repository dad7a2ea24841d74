/*
 * Finds the screen area left visible by nested masks: it walks up the hierarchy collecting active
 * masks, then intersects their screen rectangles. The point test and the clip rectangle both come
 * from that intersection.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectScreenMapping.h"

#include <algorithm>

namespace eng {

Rect RectMask2D::screenRect() const {
    std::uint64_t freeze = RectTransform::Freeze::current();
    // A freeze number of 0 means rectangles may still move, so the result is worked out anew. Any
    // other number marks one freeze, and a rectangle stored under it is reused until the number
    // changes.
    if (freeze != 0 && frozenIn_ == freeze) return frozenScreenRect_;
    const RectTransform* rect = transform().asRect();
    frozenScreenRect_ = rect ? RectScreenMapping::screenRect(*rect) : Rect{};
    frozenIn_ = freeze;
    return frozenScreenRect_;
}

std::vector<const RectMask2D*> RectMask2D::masksAbove(const GameObject& object) {
    std::vector<const RectMask2D*> masks;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* mask = t->gameObject().getComponent<RectMask2D>();
        if (mask && mask->isActiveAndEnabled()) masks.push_back(mask);
    }
    return masks;
}

std::optional<Rect> RectMask2D::clipFor(const GameObject& object) { return overlap(masksAbove(object)); }

std::optional<Rect> RectMask2D::overlap(std::span<const RectMask2D* const> masks) {
    std::optional<Rect> clip;
    for (const RectMask2D* mask : masks) {
        Rect r = mask->screenRect();
        if (clip) {
            float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
            float x1 = std::min(clip->x + clip->width, r.x + r.width), y1 = std::min(clip->y + clip->height, r.y + r.height);
            // Masks (0, 0, 100, 100) and (60, 20, 100, 100) leave (60, 20, 40, 80). Masks that do
            // not meet give a size of zero, not a negative one; that differs from an empty
            // optional, which means no clipping.
            r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        clip = r;
    }
    return clip;
}

bool RectMask2D::passes(const GameObject& object, Vec2 screenPoint) {
    auto clip = clipFor(object);
    return !clip || clip->contains(screenPoint);
}

ENGINE_REGISTER(RectMask2D, Behaviour) {}

} // namespace eng
