/*
 * Describes a rectangle as one four-cornered polygon and marks the shape changed when its size is
 * set.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Reflect.h"

namespace eng {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

std::vector<ColliderShape> BoxCollider2D::shapes() const {
    Vec2 h = size_ * 0.5f;
    Vec2 c = offset();
    // Counter-clockwise: size {2, 1} without offset gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1,
    // 0.5).
    return {{ColliderShape::Kind::Polygon, {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + h, c + Vec2{-h.x, h.y}}, 0}};
}

ENGINE_REGISTER(BoxCollider2D, Collider2D) {
    type.property<Vec2>("size", [](const BoxCollider2D& c) { return c.size(); },
                        [](BoxCollider2D& c, Vec2 v) { c.setSize(v); });
}

} // namespace eng
