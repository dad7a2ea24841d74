#pragma once
#include "engine/core/FieldCodec.h"

namespace eng {

// Surface of a collider: friction (0 slides forever) and bounciness (0 stops, 1 keeps
// all its speed).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

// Scene files: {"friction": 0.2, "bounciness": 0.8}; either key may be left out.
template <>
struct FieldCodec<PhysicsMaterial2D> {
    static constexpr const char* name = "physics material";
    static void read(const json& j, PhysicsMaterial2D& out, FieldReader&);
    static json write(const PhysicsMaterial2D& m) { return {{"friction", m.friction}, {"bounciness", m.bounciness}}; }
};

} // namespace eng
