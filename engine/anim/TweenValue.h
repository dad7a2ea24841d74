#pragma once
#include "engine/core/Color.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Vector.h"

namespace eng {

// An authored tween value: a number (an alpha, a rotation about Z, a uniform scale), a
// vector [x, y] or [x, y, z], or a colour ("#rrggbb[aa]" or [r, g, b, a]). Which one
// fits depends on the tween's kind. An unset value stays `None`.
struct TweenValue {
    enum class Shape { None, Number, Vector, Colour };

    Shape shape = Shape::None;
    float number = 0;
    Vec3 vector;
    Color colour;

    static TweenValue of(float n) { return {Shape::Number, n, {}, {}}; }
    static TweenValue of(Vec3 v) { return {Shape::Vector, 0, v, {}}; }
    static TweenValue of(Color c) { return {Shape::Colour, 0, {}, c}; }
    bool isSet() const { return shape != Shape::None; }
    static const char* shapeName(Shape shape);
};

template <>
struct FieldCodec<TweenValue> {
    static constexpr const char* name = "tween value";
    static void read(const json& j, TweenValue& out, FieldReader& reader);
    static json write(const TweenValue& v);
};

} // namespace eng
