#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace eng {

class Renderer;
struct Sprite;

// A vector shape at one drawn size in one pair of colours (baked in: plain copies
// draw fastest).
struct ShapeTextures {
    Texture fill, outline;
};

// The textures of one renderer for emoji glyphs (one per glyph and drawn size) and for
// the image files of content/sprites (one per file).
class SpriteLibrary {
public:
    void attach(Renderer& renderer) { renderer_ = &renderer; }
    void clear();
    // Drops shapes beyond the cache's bound; only between frames (a frame's recorded
    // drawing points at its textures).
    void trim();

    // The glyph drawn `pixelHeight` tall (one texture per glyph and size, so it is
    // copied unscaled); null when no emoji font is available.
    const Texture* emoji(const std::string& glyph, int pixelHeight);
    // A shape laid out in a rectangle of `localSize` units, drawn `pixels` large
    // (see ShapeRasterizer), in these colours; `withFill` false leaves the fill out.
    const ShapeTextures* shape(const Sprite& sprite, Vec2 localSize, Vec2 pixels, bool withFill, Color fill,
                               Color outline);
    // Null (and one log line) for a file that cannot be read.
    const Texture* image(const std::string& name);
    std::size_t cachedTextures() const { return emoji_.size() + images_.size() + shapes_.size(); }

    static std::filesystem::path spriteDir();
    static bool imageExists(const std::string& name);
    // Pixel size of an image file; zero when it cannot be read.
    static Vec2 imageSize(const std::string& name);
    static int emojiBucket(int pixelHeight);
    // Width over height of the glyph; 0 when it cannot be drawn.
    static float emojiAspect(const std::string& glyph);

private:
    Renderer* renderer_ = nullptr;
    std::map<std::pair<std::string, int>, Texture> emoji_;
    std::map<std::string, Texture> images_;
    struct ShapeMasks {
        SurfacePtr fill, outline;
    };
    std::map<std::string, ShapeMasks> masks_;
    std::map<std::string, ShapeTextures> shapes_;
};

} // namespace eng
