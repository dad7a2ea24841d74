#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/ShapeKey.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace eng {

class Renderer;
struct Sprite;

// The masks of a vector shape at one drawn size: white, coverage as alpha; drawn
// tinted with the fill and outline colours.
struct ShapeTextures {
    Texture fill, outline;
    // In place of a whole fill (SpriteLibrary::fillCorners): its corners, top left, top
    // right, bottom left, bottom right.
    std::array<Texture, 4> corners;
};

// The textures of one renderer for emoji glyphs (one per glyph and drawn size) and for
// the image files of content/sprites (one per file).
class SpriteLibrary {
public:
    void attach(Renderer& renderer) { renderer_ = &renderer; }
    void clear();
    // Drops the least recently used shapes and glyph sizes beyond the caches' byte
    // bounds; only between frames (a frame's recorded drawing points at its textures).
    void trim();
    static constexpr std::size_t kShapeBytes = 24u << 20;
    static constexpr std::size_t kEmojiBytes = 24u << 20;

    // The glyph drawn `pixelHeight` tall (one texture per glyph and size, so it is
    // copied unscaled); null when no emoji font is available.
    const Texture* emoji(const std::string& glyph, int pixelHeight);
    // The masks of a shape laid out in a rectangle of `localSize` units, drawn `pixels`
    // large (see ShapeRasterizer); `withFill` false leaves the fill out.
    const ShapeTextures* shape(const Sprite& sprite, Vec2 localSize, Vec2 pixels, bool withFill);
    // The four corners, `corner` pixels large, of a shape's fill mask `width` x `height`
    // pixels: the rounded corners of an upright rounded rectangle, the rest of which is
    // drawn as plain fills.
    const ShapeTextures* fillCorners(const Sprite& sprite, Vec2 localSize, int width, int height, SDL_Point corner);
    // Null (and one log line) for a file that cannot be read.
    const Texture* image(const std::string& name);
    std::size_t cachedTextures() const { return emoji_.size() + images_.size() + shapes_.size(); }
    std::size_t cachedShapes() const { return shapes_.size(); }
    std::size_t shapeBytes() const { return shapes_.bytes(); }
    std::size_t emojiBytes() const { return emoji_.bytes(); }

    static std::filesystem::path spriteDir();
    static bool imageExists(const std::string& name);
    // Pixel size of an image file; zero when it cannot be read.
    static Vec2 imageSize(const std::string& name);
    static int emojiBucket(int pixelHeight);
    // Width over height of the glyph; 0 when it cannot be drawn.
    static float emojiAspect(const std::string& glyph);

private:
    struct GlyphSize {
        std::string glyph;
        int pixelHeight = 0;
        bool operator==(const GlyphSize&) const = default;
    };
    struct GlyphSizeHash {
        std::size_t operator()(const GlyphSize& g) const {
            return std::hash<std::string>{}(g.glyph) ^ (std::size_t(g.pixelHeight) * 0x9E3779B97F4A7C15ull);
        }
    };

    Renderer* renderer_ = nullptr;
    TextureCache<GlyphSize, Texture, GlyphSizeHash> emoji_{kEmojiBytes};
    std::map<std::string, Texture> images_;
    TextureCache<ShapeKey, ShapeTextures, ShapeKey::Hash> shapes_{kShapeBytes};
};

} // namespace eng
