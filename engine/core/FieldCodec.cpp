/*
 * Holds the shared checks and error texts of the field codecs, and the readers of vectors, colours
 * and rotations. The readers test the JSON's shape first and then pass the parts through number(),
 * so a wrong element is reported by itself. Failures leave as FieldError.
 */
#include "engine/core/FieldCodec.h"

namespace eng::codec_detail {

std::string describe(const json& j) {
    std::string text = j.dump();
    // Keeps long values from flooding a message: a text of 80 bytes is cut to 57 plus "...", 60 in
    // all, while one of exactly 60 stays whole.
    if (text.size() > 60) {
        text.resize(57);
        text += "...";
    }
    std::string result = j.type_name();
    result += ' ';
    result += text;
    return result;
}

void wrongType(const char* expected, const json& j) {
    throw FieldError(std::string("expected ") + expected + ", got " + describe(j));
}

float number(const json& j) {
    if (!j.is_number()) wrongType("number", j);
    return j.get<float>();
}

std::string componentTypeName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::instance().find(type)) return info->name();
    // A type that is not registered still gets a name, though its form depends on the compiler.
    return type.name();
}

} // namespace eng::codec_detail

namespace eng {

void FieldCodec<Vec2>::read(const json& j, Vec2& out, FieldReader&) {
    if (!j.is_array() || j.size() != 2) codec_detail::wrongType("[x, y]", j);
    out = {codec_detail::number(j[0]), codec_detail::number(j[1])};
}

void FieldCodec<Vec3>::read(const json& j, Vec3& out, FieldReader&) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) codec_detail::wrongType("[x, y] or [x, y, z]", j);
    // Two numbers are enough: [4, 5] gives z = 0.
    out = {codec_detail::number(j[0]), codec_detail::number(j[1]), j.size() == 3 ? codec_detail::number(j[2]) : 0.f};
}

void FieldCodec<Color>::read(const json& j, Color& out, FieldReader&) {
    if (j.is_string()) {
        auto c = Color::fromHex(j.get<std::string>());
        if (!c) codec_detail::wrongType("colour \"#rrggbb\" or \"#rrggbbaa\"", j);
        out = *c;
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) codec_detail::wrongType("colour", j);
    // Three numbers mean an opaque colour, as alpha defaults to 1.
    out = {codec_detail::number(j[0]), codec_detail::number(j[1]), codec_detail::number(j[2]),
           j.size() == 4 ? codec_detail::number(j[3]) : 1.f};
}

void FieldCodec<Quaternion>::read(const json& j, Quaternion& out, FieldReader&) {
    if (j.is_number()) {
        out = Quaternion::euler(0, 0, j.get<float>());
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) codec_detail::wrongType("rotation", j);
    if (j.size() == 3)
        out = Quaternion::euler(codec_detail::number(j[0]), codec_detail::number(j[1]), codec_detail::number(j[2]));
    else
        out = Quaternion{codec_detail::number(j[0]), codec_detail::number(j[1]), codec_detail::number(j[2]),
                         codec_detail::number(j[3])}
                  .normalized();
}

} // namespace eng
