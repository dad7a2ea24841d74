/*
 * Reads and writes a tween value whose JSON form decides its shape. The reader tests the form and
 * fills the matching member through the codec of that type; the writer goes by the stored shape.
 * Whether the shape suits the tween's kind is not checked here.
 */
#include "engine/anim/TweenValue.h"

namespace eng {

const char* TweenValue::shapeName(Shape shape) {
    switch (shape) {
    case Shape::None: return "nothing";
    case Shape::Number: return "a number";
    case Shape::Vector: return "a vector";
    case Shape::Colour: return "a colour";
    }
    return "nothing";
}

void FieldCodec<TweenValue>::read(const json& j, TweenValue& out, FieldReader& reader) {
    if (j.is_null()) {
        out = {};
    } else if (j.is_number()) {
        out = TweenValue::of(j.get<float>());
    } else if (j.is_string() || (j.is_array() && j.size() == 4)) {
        // Length tells arrays apart: [1, 0, 0, 1] is a colour, while [1, 0, 0] is read as a
        // vector, so a colour array needs its alpha.
        Color c;
        FieldCodec<Color>::read(j, c, reader);
        out = TweenValue::of(c);
    } else if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        Vec3 v;
        FieldCodec<Vec3>::read(j, v, reader);
        out = TweenValue::of(v);
    } else {
        codec_detail::wrongType("a number, [x, y], [x, y, z] or a colour", j);
    }
}

json FieldCodec<TweenValue>::write(const TweenValue& v) {
    switch (v.shape) {
    // Null stands for an unset value in both directions.
    case TweenValue::Shape::None: return nullptr;
    case TweenValue::Shape::Number: return v.number;
    case TweenValue::Shape::Vector: return FieldCodec<Vec3>::write(v.vector);
    case TweenValue::Shape::Colour: return FieldCodec<Color>::write(v.colour);
    }
    return nullptr;
}

} // namespace eng
