#pragma once
#include "engine/render/SurfacePtr.h"

#include <cstdint>
#include <memory>

namespace eng {

// The renderer's half of a texture's life: textures outliving their renderer must not
// free what the renderer already freed.
struct RendererLifeline {
    SDL_Renderer* renderer = nullptr;  // null once the renderer is gone
    unsigned generation = 0;           // counts the renderers made; each frees its own textures
};

// An image of one renderer: its pixels (ARGB8888), copied by the renderer itself when
// drawn upright and unscaled, and an SDL texture made the first time it is needed
// (rotated, scaled, tinted), freed with the renderer at the latest.
class Texture {
public:
    Texture() = default;
    Texture(SurfacePtr pixels, std::shared_ptr<RendererLifeline> lifeline);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null when it cannot be made.
    SDL_Texture* sdl() const;
    const SDL_Surface* pixels() const { return pixels_.get(); }
    int width() const { return pixels_ ? pixels_->w : 0; }
    int height() const { return pixels_ ? pixels_->h : 0; }
    // Unique among every texture ever made (frames compare it to spot changes).
    std::uint64_t serial() const { return serial_; }
    explicit operator bool() const { return pixels_ && lifeline_ && lifeline_->renderer; }

private:
    void release();
    mutable SDL_Texture* texture_ = nullptr;
    mutable unsigned generation_ = 0;  // of the renderer that made texture_
    std::shared_ptr<RendererLifeline> lifeline_;
    SurfacePtr pixels_;
    std::uint64_t serial_ = 0;
};

} // namespace eng
