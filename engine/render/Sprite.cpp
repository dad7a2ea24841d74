/*
 * Builds sprites, checks them when they are read from JSON, and writes them back. Reading goes
 * through fromJson, which picks the kind from the one key present and hands shapes to
 * shapeFromJson; what is wrong is reported as a FieldError, so bad scene data stops here and not
 * while drawing. The helpers put the key's name into the message. Writing leaves out values that
 * reading would fill in by itself.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteLibrary.h"

#include <set>

namespace eng {
namespace {

constexpr Vec2 kEmojiSize{128, 128};
constexpr Vec2 kShapeSize{100, 100};

struct ShapeName {
    const char* name;
    ShapeKind kind;
};
// Several names may lead to one kind when reading; shapeName picks the single name used for
// writing, so "circle" comes back as "ellipse".
constexpr ShapeName kShapeNames[] = {
    {"rectangle", ShapeKind::Rectangle}, {"rect", ShapeKind::Rectangle},
    {"roundedRect", ShapeKind::RoundedRect}, {"circle", ShapeKind::Ellipse},
    {"ellipse", ShapeKind::Ellipse}, {"line", ShapeKind::Line}, {"polygon", ShapeKind::Polygon},
};

ShapeKind shapeNamed(const json& j) {
    if (!j.is_string()) codec_detail::wrongType("shape name", j);
    for (auto& s : kShapeNames)
        if (j.get<std::string>() == s.name) return s.kind;
    throw FieldError("unknown shape " + codec_detail::describe(j) +
                     " (one of: rectangle, roundedRect, circle, ellipse, line, polygon)");
}

const char* shapeName(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Rectangle: return "rectangle";
    case ShapeKind::RoundedRect: return "roundedRect";
    case ShapeKind::Ellipse: return "ellipse";
    case ShapeKind::Line: return "line";
    case ShapeKind::Polygon: return "polygon";
    }
    return "rectangle";
}

// Rejects unlisted keys, so a misspelt "outlnie" is an error and not silently ignored.
void requireOnly(const json& j, const std::set<std::string>& allowed) {
    for (auto& [key, value] : j.items())
        if (!allowed.count(key)) throw FieldError("unknown sprite key '" + key + "'");
}

// Reuses the engine's field codecs outside a scene. They need a reader, so an empty one is
// supplied whose object references do nothing; sprite values hold none. Errors are thrown again
// with the key in front, since the codec does not know it.
template <class T>
T readValue(const json& j, const char* key) {
    struct NoRefs : FieldReader {
        void resolveObject(const std::string&, std::function<void(GameObject&)>) override {}
    } reader;
    T value{};
    try {
        FieldCodec<T>::read(j, value, reader);
    } catch (const FieldError& e) {
        throw FieldError(std::string("sprite ") + key + ": " + e.what());
    }
    return value;
}

float nonNegative(const json& j, const char* key) {
    float v = readValue<float>(j, key);
    if (v < 0) throw FieldError(std::string("sprite ") + key + " must not be negative");
    return v;
}

// Sprite files are plain names inside content/sprites: no absolute paths, no way out.
void checkImageName(const std::string& name) {
    std::filesystem::path p(name);
    if (name.empty() || p.is_absolute()) throw FieldError("sprite image must be a file name in content/sprites");
    // Compares whole path parts, so "a..b.png" passes while "x/../b.png" is refused.
    for (auto& part : p)
        if (part == "..") throw FieldError("sprite image '" + name + "' must stay inside content/sprites");
    // Looks at the disk, so reading a sprite fails when its image is not there yet.
    if (!SpriteLibrary::imageExists(name)) throw FieldError("sprite image '" + name + "' not found in content/sprites");
}

Sprite shapeFromJson(const json& j) {
    requireOnly(j, {"shape", "fill", "outline", "outlineWidth", "radius", "width", "points", "size"});
    Sprite s = Sprite::shapeOf(shapeNamed(j["shape"]));
    if (j.contains("fill")) s.fill = readValue<Color>(j["fill"], "fill");
    if (j.contains("outline")) s.outline = readValue<Color>(j["outline"], "outline");
    if (j.contains("outlineWidth")) s.outlineWidth = nonNegative(j["outlineWidth"], "outlineWidth");
    // An outline colour alone gets a width of 2; an explicit 0 is kept as 0.
    if (s.outline && !j.contains("outlineWidth")) s.outlineWidth = 2;
    if (j.contains("radius")) s.radius = nonNegative(j["radius"], "radius");
    if (j.contains("width")) s.lineWidth = nonNegative(j["width"], "width");
    if (j.contains("points")) s.points = readValue<std::vector<Vec2>>(j["points"], "points");
    // Also catches a polygon with no points key, because there is no default polygon.
    if (s.shape == ShapeKind::Polygon && s.points.size() < 3)
        throw FieldError("a polygon sprite needs \"points\" with at least 3 corners");
    // A line may leave its points out, as linePoints supplies a default, but a list that is given
    // needs two.
    if (s.shape == ShapeKind::Line && j.contains("points") && s.points.size() < 2)
        throw FieldError("a line sprite needs at least 2 points");
    return s;
}

} // namespace

Sprite Sprite::emojiGlyph(std::string glyph) {
    Sprite s;
    s.kind = SpriteKind::Emoji;
    s.emoji = std::move(glyph);
    return s;
}

Sprite Sprite::shapeOf(ShapeKind kind) {
    Sprite s;
    s.kind = SpriteKind::Shape;
    s.shape = kind;
    return s;
}

Sprite Sprite::imageFile(std::string name) {
    Sprite s;
    s.kind = SpriteKind::Image;
    s.image = std::move(name);
    return s;
}

// The override counts when both sides are positive; {64, 0} falls back to the kind's own size. For
// images this may load the file.
Vec2 Sprite::nativeSize() const {
    if (size.x > 0 && size.y > 0) return size;
    switch (kind) {
    case SpriteKind::Emoji: return kEmojiSize;
    case SpriteKind::Shape: return kShapeSize;
    case SpriteKind::Image: return SpriteLibrary::imageSize(image);
    case SpriteKind::None: break;
    }
    return {};
}

std::vector<Vec2> Sprite::linePoints() const {
    if (points.size() >= 2) return points;
    return {{0, 0.5f}, {1, 0.5f}};
}

// Null gives the empty sprite, matching what toJson writes for it. Any other value must be an
// object with exactly one of the three kind keys.
Sprite Sprite::fromJson(const json& j) {
    if (j.is_null()) return {};
    if (!j.is_object()) codec_detail::wrongType("sprite object ({\"emoji\"}, {\"shape\"} or {\"image\"}) or null", j);
    int kinds = int(j.contains("emoji")) + int(j.contains("shape")) + int(j.contains("image"));
    if (kinds != 1) throw FieldError("a sprite has exactly one of \"emoji\", \"shape\" or \"image\"");
    Sprite s;
    if (j.contains("shape")) return shapeFromJson(j);
    requireOnly(j, {"emoji", "image", "size"});
    if (j.contains("emoji")) {
        s = emojiGlyph(readValue<std::string>(j["emoji"], "emoji"));
        if (s.emoji.empty()) throw FieldError("sprite emoji is empty");
    } else {
        s = imageFile(readValue<std::string>(j["image"], "image"));
        // Runs after the name is stored but before the sprite is returned, so a refused name never
        // reaches the caller.
        checkImageName(s.image);
    }
    if (j.contains("size")) s.size = readValue<Vec2>(j["size"], "size");
    return s;
}

// Writes what the kind uses: a radius set on an ellipse or an outline width without an outline is
// dropped.
json Sprite::toJson() const {
    json j;
    switch (kind) {
    case SpriteKind::None: return nullptr;
    case SpriteKind::Emoji: j["emoji"] = emoji; break;
    case SpriteKind::Image: j["image"] = image; break;
    case SpriteKind::Shape:
        j["shape"] = shapeName(shape);
        if (fill != Color::white()) j["fill"] = fill.toHex();
        if (outline) {
            j["outline"] = outline->toHex();
            // Written with every outline, even at 0, because reading an outline without a width
            // would give 2.
            j["outlineWidth"] = outlineWidth;
        }
        if (shape == ShapeKind::RoundedRect) j["radius"] = radius;
        if (shape == ShapeKind::Line) j["width"] = lineWidth;
        if (!points.empty()) j["points"] = FieldCodec<std::vector<Vec2>>::write(points);
        break;
    }
    // The same test as in nativeSize, so an override that has no effect is not saved.
    if (size.x > 0 && size.y > 0) j["size"] = FieldCodec<Vec2>::write(size);
    return j;
}

} // namespace eng
