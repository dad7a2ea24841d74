/*
 * Holds the outline of a polygon collider and turns it into convex shapes for the physics.
 * PolygonSplitter decides what is acceptable: an outline is stored only after a trial split
 * succeeds, and shapes() cuts the stored outline again at each call. points_ therefore keeps the
 * corners exactly as given.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PolygonSplitter.h"

namespace eng {

bool PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    auto result = PolygonSplitter::split(points);
    if (!result.ok()) {
        Log::error("PolygonCollider2D on '" + gameObject().path() + "': " + result.error + "; outline kept");
        return false;
    }
    points_ = std::move(points);
    shapeChanged();
    return true;
}

bool PolygonCollider2D::convex() const { return PolygonSplitter::isConvex(points_); }

std::vector<ColliderShape> PolygonCollider2D::shapes() const {
    std::vector<ColliderShape> out;
    for (auto& piece : PolygonSplitter::split(points_).pieces) {
        ColliderShape s{ColliderShape::Kind::Polygon, {}, 0};
        for (Vec2 v : piece) s.points.push_back(v + offset());
        out.push_back(std::move(s));
    }
    return out;
}

ENGINE_REGISTER(PolygonCollider2D, Collider2D) {
    type.property<std::vector<Vec2>>("points", [](const PolygonCollider2D& c) { return c.points(); },
                                     [](PolygonCollider2D& c, std::vector<Vec2> p) {
                                         // Splitting first turns a bad outline into a FieldError
                                         // for whoever sets the field; setPoints alone would only
                                         // log it and return false.
                                         auto result = PolygonSplitter::split(p);
                                         if (!result.ok()) throw FieldError(result.error);
                                         c.setPoints(std::move(p));
                                     });
}

} // namespace eng
