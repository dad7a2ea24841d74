#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// An open line through `points` that collides on both sides (ground, walls).
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

    std::vector<ColliderShape> shapes() const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace eng
