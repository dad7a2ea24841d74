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
constexpr std::size_t kMostShapes = 512;  // shapes animated in size would grow the cache without end
constexpr float kLargestMask = 4096;

// Decoded files and glyphs, shared by every renderer of the process.
std::map<std::string, SurfacePtr>& imageSurfaces() {
    static std::map<std::string, SurfacePtr> surfaces;
    return surfaces;
}

std::map<std::string, SurfacePtr>& glyphSurfaces() {
    static std::map<std::string, SurfacePtr> surfaces;
    return surfaces;
}

SDL_Surface* imageSurface(const std::string& name) {
    auto& cache = imageSurfaces();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::filesystem::path file = SpriteLibrary::spriteDir() / name;
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) Log::error("sprites: cannot read " + file.string() + ": " + IMG_GetError());
    else loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return cache.emplace(name, std::move(loaded)).first->second.get();
}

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

std::uint32_t packedColor(Color c) {
    return std::uint32_t(c.a8()) << 24 | std::uint32_t(c.r8()) << 16 | std::uint32_t(c.g8()) << 8 | c.b8();
}

// The mask's coverage times the colour's alpha, in the colour.
SurfacePtr colouredMask(SDL_Surface* mask, Color color) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, mask->w, mask->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return out;
    const std::uint32_t rgb = packedColor(color) & 0xFFFFFFu;
    const std::uint32_t alpha = color.a8();
    for (int y = 0; y < mask->h; ++y) {
        auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(mask->pixels) + y * mask->pitch);
        auto* px = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
        if (alpha == 255)
            for (int x = 0; x < mask->w; ++x) px[x] = (in[x] & 0xFF000000u) | rgb;
        else
            for (int x = 0; x < mask->w; ++x) px[x] = ((in[x] >> 24) * alpha / 255) << 24 | rgb;
    }
    return out;
}

} // namespace

void SpriteLibrary::clear() {
    shapes_.clear();
    masks_.clear();
    emoji_.clear();
    images_.clear();
}

std::filesystem::path SpriteLibrary::spriteDir() { return UserPaths::contentDir() / "sprites"; }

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

int SpriteLibrary::emojiBucket(int pixelHeight) { return std::clamp(pixelHeight, 1, kLargestEmoji); }

const Texture* SpriteLibrary::emoji(const std::string& glyph, int pixelHeight) {
    if (!renderer_) return nullptr;
    int bucket = emojiBucket(pixelHeight);
    auto key = std::make_pair(glyph, bucket);
    if (auto it = emoji_.find(key); it != emoji_.end()) return it->second ? &it->second : nullptr;
    Texture texture;
    if (SDL_Surface* native = glyphSurface(glyph)) {
        int width = std::max(1, int(std::lround(float(native->w) * bucket / native->h)));
        SurfacePtr scaled = scaledSurface(native, width, bucket);
        texture = renderer_->createTexture(std::move(scaled));
    }
    auto& stored = emoji_.emplace(key, std::move(texture)).first->second;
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

void SpriteLibrary::trim() {
    if (emoji_.size() > kMostShapes) emoji_.clear();
    if (shapes_.size() > kMostShapes) shapes_.clear();
    if (masks_.size() > kMostShapes) masks_.clear();
}

const ShapeTextures* SpriteLibrary::shape(const Sprite& sprite, Vec2 localSize, Vec2 pixels, bool withFill, Color fill,
                                         Color outline) {
    if (!renderer_ || pixels.x < 1 || pixels.y < 1 || pixels.x > kLargestMask || pixels.y > kLargestMask) return nullptr;
    int w = int(pixels.x), h = int(pixels.y);
    std::string maskKey = sprite.toJson().dump() + '|' + std::to_string(localSize.x) + 'x' +
                          std::to_string(localSize.y) + '|' + std::to_string(w) + 'x' + std::to_string(h) +
                          (withFill ? "|f" : "|o");
    std::string key = maskKey + '|' + std::to_string(packedColor(fill)) + '|' + std::to_string(packedColor(outline));
    if (auto it = shapes_.find(key); it != shapes_.end()) return &it->second;
    auto mask = masks_.find(maskKey);
    if (mask == masks_.end()) {
        ShapeMasks made;
        if (withFill) made.fill = ShapeRasterizer::fillMask(sprite, localSize, w, h);
        made.outline = ShapeRasterizer::outlineMask(sprite, localSize, w, h);
        mask = masks_.emplace(maskKey, std::move(made)).first;
    }
    ShapeTextures t;
    if (mask->second.fill) t.fill = renderer_->createTexture(colouredMask(mask->second.fill.get(), fill));
    if (mask->second.outline) t.outline = renderer_->createTexture(colouredMask(mask->second.outline.get(), outline));
    return &shapes_.emplace(key, std::move(t)).first->second;
}

} // namespace eng
