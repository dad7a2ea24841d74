#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A circle around the offset; the larger of the object's x and y scale scales it.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    std::vector<ColliderShape> shapes() const override;

private:
    float radius_ = 0.5f;
};

} // namespace eng
