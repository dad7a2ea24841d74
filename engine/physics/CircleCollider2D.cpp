/*
 * Describes a circle by its centre and radius and marks the shape changed when the radius is set.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Reflect.h"

namespace eng {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::vector<ColliderShape> CircleCollider2D::shapes() const {
    return {{ColliderShape::Kind::Circle, {offset()}, radius_}};
}

ENGINE_REGISTER(CircleCollider2D, Collider2D) {
    type.property<float>("radius", [](const CircleCollider2D& c) { return c.radius(); },
                         [](CircleCollider2D& c, float r) {
                             // Throws before setRadius runs, so the old radius stays; zero is
                             // accepted.
                             if (r < 0) throw FieldError("radius must not be negative");
                             c.setRadius(r);
                         });
}

} // namespace eng
