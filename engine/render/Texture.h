#pragma once
#include "engine/render/SurfacePtr.h"

#include <cstdint>
#include <memory>


namespace eng {

// The renderer's half of a texture's life: textures outliving their renderer must not
// free what the renderer already freed.
struct RendererLifeline {
    bool alive = true;
};

// A texture owned by one renderer, freed with it at the latest.
class Texture {
public:
    Texture() = default;
    Texture(SDL_Texture* texture, int width, int height, std::shared_ptr<RendererLifeline> lifeline,
            SurfacePtr pixels = nullptr);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return texture_; }
    // The image in ARGB8888, for the renderer's own copies; may be null.
    const SDL_Surface* pixels() const { return pixels_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Unique among every texture ever made (frames compare it to spot changes).
    std::uint64_t serial() const { return serial_; }
    explicit operator bool() const { return texture_ && lifeline_ && lifeline_->alive; }

private:
    void release();
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::shared_ptr<RendererLifeline> lifeline_;
    SurfacePtr pixels_;
    std::uint64_t serial_ = 0;
};

} // namespace eng
