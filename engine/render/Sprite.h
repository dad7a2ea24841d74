#pragma once
#include "engine/core/Color.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class SpriteKind { None, Emoji, Shape, Image };
enum class ShapeKind { Rectangle, RoundedRect, Ellipse, Line, Polygon };

// What a sprite renderer or an image draws: a colour emoji glyph, a vector shape or an
// image file of content/sprites. Shapes are laid out in the rectangle they are drawn
// in: polygon and line points are fractions of it (0..1, origin bottom left), radius
// and widths are in its units (canvas pixels for UI, sprite pixels in the world).
struct Sprite {
    SpriteKind kind = SpriteKind::None;
    std::string emoji;                 // UTF-8, may be a sequence (flags, skin tones)
    std::string image;                 // file name under content/sprites
    ShapeKind shape = ShapeKind::Rectangle;
    Color fill = Color::white();       // shapes; multiplied by the tint
    std::optional<Color> outline;
    float outlineWidth = 0;
    float radius = 0;                  // corners of a rounded rectangle
    float lineWidth = 4;               // lines
    std::vector<Vec2> points;          // polygon corners, line points
    Vec2 size;                         // native size override; zero = the kind's own

    static Sprite emojiGlyph(std::string glyph);
    static Sprite shapeOf(ShapeKind kind);
    static Sprite imageFile(std::string name);

    bool empty() const { return kind == SpriteKind::None; }
    // Size in pixels when drawn at native size (images: the file's pixels).
    Vec2 nativeSize() const;
    // Line points, with the default (a horizontal line through the middle) filled in.
    std::vector<Vec2> linePoints() const;
    bool operator==(const Sprite&) const = default;

    // Throws FieldError with what is wrong.
    static Sprite fromJson(const json& j);
    json toJson() const;
};

// Scene files: null, {"emoji": "🍎"}, {"image": "name.png"}, or
// {"shape": "rectangle"|"roundedRect"|"circle"|"ellipse"|"line"|"polygon",
//  "fill", "outline", "outlineWidth", "radius", "width" (line), "points", "size"}.
template <>
struct FieldCodec<Sprite> {
    static constexpr const char* name = "sprite";
    static void read(const json& j, Sprite& out, FieldReader&) { out = Sprite::fromJson(j); }
    static json write(const Sprite& v) { return v.toJson(); }
};

} // namespace eng
