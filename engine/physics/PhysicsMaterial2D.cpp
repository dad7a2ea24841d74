/*
 * Reads a surface material from JSON and refuses unknown keys and negative values.
 */
#include "engine/physics/PhysicsMaterial2D.h"

namespace eng {

void FieldCodec<PhysicsMaterial2D>::read(const json& j, PhysicsMaterial2D& out, FieldReader&) {
    if (!j.is_object()) codec_detail::wrongType("object with friction and bounciness", j);
    // Starts from the defaults, so a missing key gives the default and not the old value of out,
    // which stays untouched if anything throws.
    PhysicsMaterial2D m;
    for (auto& [key, value] : j.items()) {
        if (key == "friction") m.friction = codec_detail::number(value);
        else if (key == "bounciness") m.bounciness = codec_detail::number(value);
        else throw FieldError("unknown key '" + key + "' (friction, bounciness)");
    }
    if (m.friction < 0) throw FieldError("friction must not be negative");
    if (m.bounciness < 0) throw FieldError("bounciness must not be negative");
    out = m;
}

} // namespace eng
