/*
 * Turns a list of points into one chain shape in local space and registers that list as the
 * "points" property.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Reflect.h"

namespace eng {

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

std::vector<ColliderShape> EdgeCollider2D::shapes() const {
    ColliderShape chain{ColliderShape::Kind::Edges, {}, 0};
    // The offset is added on each call, so points_ stays as it was set.
    for (Vec2 p : points_) chain.points.push_back(p + offset());
    return {chain};
}

ENGINE_REGISTER(EdgeCollider2D, Collider2D) {
    type.property<std::vector<Vec2>>("points", [](const EdgeCollider2D& c) { return c.points(); },
                                     [](EdgeCollider2D& c, std::vector<Vec2> p) {
                                         // Two points make one segment; fewer make none, so the
                                         // value is refused before setPoints touches the collider.
                                         if (p.size() < 2) throw FieldError("an edge needs at least 2 points");
                                         c.setPoints(std::move(p));
                                     });
}

} // namespace eng
