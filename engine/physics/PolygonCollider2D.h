#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A polygon through `points` (either winding). A concave outline is cut into convex
// pieces; an outline whose sides cross, or that has no area, is refused.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    // Refuses a bad outline with an error in the log and keeps the current one.
    bool setPoints(std::vector<Vec2> points);
    bool convex() const;

    std::vector<ColliderShape> shapes() const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace eng
