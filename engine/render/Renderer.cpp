#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/PixelBlend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

unsigned nextRendererId = 1;
constexpr float kAlignTolerance = 0.01f;

SDL_Color sdlColor(Color c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

bool near(float a, float b) { return std::fabs(a - b) < kAlignTolerance; }

} // namespace

Renderer::Renderer() : lifeline_(std::make_shared<RendererLifeline>()), id_(nextRendererId++) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::error(std::string("renderer: cannot create the frame surface: ") + SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        Log::error(std::string("renderer: cannot create the software renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    sprites_.attach(*this);
}

Renderer::~Renderer() {
    sprites_.clear();
    lifeline_->alive = false;
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Vertex Renderer::vertex(Vec2 screen, Color color, Vec2 uv) {
    SDL_Vertex v;
    v.position = {screen.x, float(kHeight) - screen.y};
    v.color = sdlColor(color);
    v.tex_coord = {uv.x, uv.y};
    return v;
}

void Renderer::beginFrame(Color clear) {
    drawCalls_ = 0;
    if (!sdl_) return;
    SDL_SetRenderDrawColor(sdl_, clear.r8(), clear.g8(), clear.b8(), 255);
    SDL_RenderClear(sdl_);
}

void Renderer::fillTriangles(std::span<const Vec2> points, std::span<const int> indices, Color color) {
    if (!sdl_ || indices.size() < 3 || color.a <= 0) return;
    vertices_.clear();
    for (Vec2 p : points) vertices_.push_back(vertex(p, color, {0, 0}));
    SDL_RenderGeometry(sdl_, nullptr, vertices_.data(), int(vertices_.size()), indices.data(), int(indices.size()));
    ++drawCalls_;
}

void Renderer::fillQuad(const std::array<Vec2, 4>& corners, Color color) {
    if (!sdl_ || color.a <= 0) return;
    const auto& [ll, ul, ur, lr] = corners;
    if (near(ll.x, ul.x) && near(ur.x, lr.x) && near(ll.y, lr.y) && near(ul.y, ur.y)) {
        float left = std::min(ll.x, lr.x), right = std::max(ll.x, lr.x);
        float bottom = std::min(ll.y, ul.y), top = std::max(ll.y, ul.y);
        SDL_FRect r{left, float(kHeight) - top, right - left, top - bottom};
        SDL_SetRenderDrawColor(sdl_, color.r8(), color.g8(), color.b8(), color.a8());
        SDL_SetRenderDrawBlendMode(sdl_, color.a8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(sdl_, &r);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        ++drawCalls_;
        return;
    }
    const Vec2 points[4] = {ll, ul, ur, lr};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    fillTriangles(points, quad, color);
}

void Renderer::drawTexture(const Texture& texture, const std::array<Vec2, 4>& corners, Color tint) {
    if (!sdl_ || !texture || tint.a <= 0) return;
    plainTint_ = tint.r8() == 255 && tint.g8() == 255 && tint.b8() == 255 && tint.a8() == 255;
    SDL_SetTextureColorMod(texture.sdl(), tint.r8(), tint.g8(), tint.b8());
    SDL_SetTextureAlphaMod(texture.sdl(), tint.a8());
    ++drawCalls_;
    if (drawAxisAligned(texture, corners)) return;
    const auto& [ll, ul, ur, lr] = corners;
    Color white = Color::white();
    SDL_Vertex v[4] = {vertex(ul, white, {0, 0}), vertex(ur, white, {1, 0}), vertex(lr, white, {1, 1}),
                       vertex(ll, white, {0, 1})};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, texture.sdl(), v, 4, quad, 6);
}

// The common case (no rotation): a plain blit, much faster than textured triangles.
bool Renderer::drawAxisAligned(const Texture& texture, const std::array<Vec2, 4>& corners) {
    const auto& [ll, ul, ur, lr] = corners;
    if (!near(ll.x, ul.x) || !near(ur.x, lr.x) || !near(ll.y, lr.y) || !near(ul.y, ur.y)) return false;
    float left = std::min(ul.x, ur.x), right = std::max(ul.x, ur.x);
    float bottom = std::min(ll.y, ul.y), top = std::max(ll.y, ul.y);
    if (right - left < 0.5f || top - bottom < 0.5f) return true;
    float width = right - left, height = top - bottom;
    // Unscaled images land on whole pixels: a plain copy, and sharp.
    if (std::fabs(width - float(texture.width())) < 0.5f && std::fabs(height - float(texture.height())) < 0.5f) {
        width = float(texture.width());
        height = float(texture.height());
        left = std::round(left);
        top = std::round(top);
    }
    SDL_FRect dest{left, float(kHeight) - top, width, height};
    bool unscaled = width == float(texture.width()) && height == float(texture.height());
    bool unflipped = ul.x <= ur.x && ul.y >= ll.y;
    if (unscaled && unflipped && texture.pixels() && plainTint_) {
        SDL_RenderFlush(sdl_);  // keeps the order with what SDL still has queued
        blendOver(texture.pixels(), surface_, int(dest.x), int(dest.y));
        return true;
    }
    int flip = SDL_FLIP_NONE;
    if (ul.x > ur.x) flip |= SDL_FLIP_HORIZONTAL;
    if (ul.y < ll.y) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(sdl_, texture.sdl(), nullptr, &dest);
    else
        SDL_RenderCopyExF(sdl_, texture.sdl(), nullptr, &dest, 0, nullptr, SDL_RendererFlip(flip));
    return true;
}

void Renderer::endFrame() {
    if (!sdl_) return;
    SDL_RenderFlush(sdl_);
    present();
}

Texture Renderer::createTexture(SDL_Surface* surface) {
    if (!sdl_ || !surface) return {};
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, surface);
    if (!t) {
        Log::error(std::string("renderer: cannot make a texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    return Texture(t, surface->w, surface->h, lifeline_, std::move(pixels));
}

bool Renderer::savePng(const std::filesystem::path& file) {
    if (!surface_) {
        Log::error("screenshot: nothing has been drawn");
        return false;
    }
    if (sdl_) SDL_RenderFlush(sdl_);
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::error("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace eng
