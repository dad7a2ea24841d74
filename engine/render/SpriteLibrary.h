#pragma once
#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace eng {

class Renderer;

// The textures of one renderer for emoji glyphs (one per glyph and drawn size) and for
// the image files of content/sprites (one per file).
class SpriteLibrary {
public:
    void attach(Renderer& renderer) { renderer_ = &renderer; }
    void clear();

    // The glyph drawn about `pixelHeight` tall (sizes are bucketed to keep the cache
    // small); null when no emoji font is available.
    const Texture* emoji(const std::string& glyph, int pixelHeight);
    // Null (and one log line) for a file that cannot be read.
    const Texture* image(const std::string& name);
    std::size_t cachedTextures() const { return emoji_.size() + images_.size(); }

    static std::filesystem::path spriteDir();
    static bool imageExists(const std::string& name);
    // Pixel size of an image file; zero when it cannot be read.
    static Vec2 imageSize(const std::string& name);
    static int emojiBucket(int pixelHeight);

private:
    Renderer* renderer_ = nullptr;
    std::map<std::pair<std::string, int>, Texture> emoji_;
    std::map<std::string, Texture> images_;
};

} // namespace eng
