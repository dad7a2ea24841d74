#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A rectangle of `size` centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    std::vector<ColliderShape> shapes() const override;

private:
    Vec2 size_{1, 1};
};

} // namespace eng
