/*
 * Supplies the textures sprites are drawn with, in two layers. Decoded image files and rendered
 * glyphs are kept as SDL surfaces in maps shared by the whole process; the textures made from
 * them, and from ShapeRasterizer's masks, are cached per library for its attached renderer. Size
 * queries need the surfaces alone and work without a renderer. Failures are cached as empty
 * entries, so a missing file or glyph is not tried again on every draw.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfacePtr.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kLargestEmoji = 512;
constexpr float kLargestMask = 4096;

// Counts four bytes per pixel, the unit in which the caches' bounds are measured.
std::size_t bytesOf(const Texture& t) { return std::size_t(t.width()) * std::size_t(t.height()) * 4; }

// Decoded files and glyphs, shared by every renderer of the process.
std::map<std::string, SurfacePtr>& imageSurfaces() {
    static std::map<std::string, SurfacePtr> surfaces;
    return surfaces;
}

std::map<std::string, SurfacePtr>& glyphSurfaces() {
    static std::map<std::string, SurfacePtr> surfaces;
    return surfaces;
}

// The map keeps ownership and the caller borrows the pointer. A failed load stores null, which
// gives one log line per name; a file that appears or changes later is not read again.
SDL_Surface* imageSurface(const std::string& name) {
    auto& cache = imageSurfaces();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::filesystem::path file = SpriteLibrary::spriteDir() / name;
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) Log::error("sprites: cannot read " + file.string() + ": " + IMG_GetError());
    else loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return cache.emplace(name, std::move(loaded)).first->second.get();
}

// Renders each glyph once at the font's native size, from which every drawn size is scaled. Null
// is also kept when there is no emoji font.
SDL_Surface* glyphSurface(const std::string& glyph) {
    auto& cache = glyphSurfaces();
    if (auto it = cache.find(glyph); it != cache.end()) return it->second.get();
    SurfacePtr rendered;
    if (TTF_Font* font = FontLibrary::instance().font(FontFace::Emoji, FontLibrary::kEmojiNativeSize)) {
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        rendered.reset(TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!rendered) Log::error("sprites: cannot draw emoji '" + glyph + "': " + TTF_GetError());
    }
    return cache.emplace(glyph, std::move(rendered)).first->second.get();
}

} // namespace

// Drops this library's textures but leaves the shared surfaces, so refilling needs no decoding.
void SpriteLibrary::clear() {
    shapes_.clear();
    emoji_.clear();
    images_.clear();
}

std::filesystem::path SpriteLibrary::spriteDir() { return UserPaths::contentDir() / "sprites"; }

// The error code overload makes a file system error count as "not there" and not throw.
bool SpriteLibrary::imageExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(spriteDir() / name, ec);
}

Vec2 SpriteLibrary::imageSize(const std::string& name) {
    SDL_Surface* s = imageSurface(name);
    return s ? Vec2{float(s->w), float(s->h)} : Vec2{};
}

float SpriteLibrary::emojiAspect(const std::string& glyph) {
    SDL_Surface* s = glyphSurface(glyph);
    return s && s->h > 0 ? float(s->w) / float(s->h) : 0.f;
}

// Keeps the height from 1 to 512: 0 becomes 1 and 700 becomes 512, so larger glyphs share one
// texture and are stretched when drawn.
int SpriteLibrary::emojiBucket(int pixelHeight) { return std::clamp(pixelHeight, 1, kLargestEmoji); }

const Texture* SpriteLibrary::emoji(const std::string& glyph, int pixelHeight) {
    if (!renderer_) return nullptr;
    int bucket = emojiBucket(pixelHeight);
    GlyphSize key{glyph, bucket};
    // An entry with an empty texture records an earlier failure and is reported as null.
    if (Texture* found = emoji_.find(key)) return *found ? found : nullptr;
    Texture texture;
    if (SDL_Surface* native = glyphSurface(glyph)) {
        // Keeps the glyph's proportions: a native 136 x 128 at height 32 becomes 34 wide. At least
        // one pixel remains for very narrow glyphs.
        int width = std::max(1, int(std::lround(float(native->w) * bucket / native->h)));
        SurfacePtr scaled = scaledSurface(native, width, bucket);
        texture = renderer_->createTexture(std::move(scaled));
    }
    std::size_t bytes = bytesOf(texture);
    Texture& stored = emoji_.put(key, std::move(texture), bytes);
    return stored ? &stored : nullptr;
}

const Texture* SpriteLibrary::image(const std::string& name) {
    if (!renderer_) return nullptr;
    if (auto it = images_.find(name); it != images_.end()) return it->second ? &it->second : nullptr;
    Texture texture;
    if (SDL_Surface* s = imageSurface(name)) texture = renderer_->createTexture(s);
    auto& stored = images_.emplace(name, std::move(texture)).first->second;
    return stored ? &stored : nullptr;
}

} // namespace eng

namespace eng {

// Image textures are not bounded and stay until clear.
void SpriteLibrary::trim() {
    emoji_.trim();
    shapes_.trim();
}

// Null for less than one pixel or more than 4096 on a side; the caller then draws no mask. The
// fill flag is part of the key, so an outline-only entry is never returned to a caller that wants
// the fill.
const ShapeTextures* SpriteLibrary::shape(const Sprite& sprite, Vec2 localSize, Vec2 pixels, bool withFill) {
    if (!renderer_ || pixels.x < 1 || pixels.y < 1 || pixels.x > kLargestMask || pixels.y > kLargestMask) return nullptr;
    int w = int(pixels.x), h = int(pixels.y);
    ShapeKey key(sprite, localSize, w, h, withFill);
    if (const ShapeTextures* found = shapes_.find(key)) return found;
    ShapeTextures t;
    if (withFill) t.fill = renderer_->createTexture(ShapeRasterizer::fillMask(sprite, localSize, w, h));
    t.outline = renderer_->createTexture(ShapeRasterizer::outlineMask(sprite, localSize, w, h));
    std::size_t bytes = bytesOf(t.fill) + bytesOf(t.outline);
    return &shapes_.put(key, std::move(t), bytes);
}

const ShapeTextures* SpriteLibrary::fillCorners(const Sprite& sprite, Vec2 localSize, int width, int height,
                                                SDL_Point corner) {
    // The corners may touch but not overlap, and each needs at least one pixel.
    if (!renderer_ || corner.x < 1 || corner.y < 1 || 2 * corner.x > width || 2 * corner.y > height ||
        height > kLargestMask || width > kLargestMask)
        return nullptr;
    // The corner size in the key keeps these entries apart from whole masks of the same shape and
    // size, whose corner textures are empty.
    ShapeKey key(sprite, localSize, width, height, true, corner.y, corner.x);
    if (const ShapeTextures* found = shapes_.find(key)) return found;
    ShapeTextures t;
    const int right = width - corner.x, bottom = height - corner.y;
    // With a width of 200 and a corner of 12, the right-hand windows start at 188. The order is
    // the one ShapeTextures::corners promises.
    const SDL_Point at[4] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
    std::size_t bytes = 0;
    for (int i = 0; i < 4; ++i) {
        SDL_Rect part{at[i].x, at[i].y, corner.x, corner.y};
        t.corners[std::size_t(i)] = renderer_->createTexture(ShapeRasterizer::fillMaskPart(sprite, localSize, width, height, part));
        bytes += bytesOf(t.corners[std::size_t(i)]);
    }
    return &shapes_.put(key, std::move(t), bytes);
}

} // namespace eng
