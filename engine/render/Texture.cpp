/*
 * Keeps an image's pixels and makes its SDL texture on the first call to sdl() while a renderer
 * exists. The shared lifeline's generation tells whether the cached texture belongs to the current
 * renderer; one from an earlier renderer is forgotten, not destroyed, and made again from the
 * pixels.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>
#include <utility>

namespace eng {
namespace {
// Starts at 1, so 0 is left to default-constructed textures.
std::uint64_t nextSerial = 1;
}

Texture::Texture(SurfacePtr pixels, std::shared_ptr<RendererLifeline> lifeline)
    : lifeline_(std::move(lifeline)), pixels_(std::move(pixels)), serial_(nextSerial++) {}

Texture::~Texture() { release(); }

Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), generation_(other.generation_), lifeline_(std::move(other.lifeline_)),
      pixels_(std::move(other.pixels_)), serial_(other.serial_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // Without this check, moving a texture onto itself would free its own pixels.
    if (this != &other) {
        release();
        texture_ = std::exchange(other.texture_, nullptr);
        generation_ = other.generation_;
        lifeline_ = std::move(other.lifeline_);
        pixels_ = std::move(other.pixels_);
        serial_ = other.serial_;
    }
    return *this;
}

SDL_Texture* Texture::sdl() const {
    // Testing *this first keeps a null lifeline_ from being read.
    if (texture_ && *this && generation_ != lifeline_->generation) texture_ = nullptr;  // freed with its renderer
    if (texture_ || !*this) return texture_;
    texture_ = SDL_CreateTextureFromSurface(lifeline_->renderer, pixels_.get());
    generation_ = lifeline_->generation;
    // texture_ stays null after a failure, so the next call tries again.
    if (!texture_) {
        Log::error(std::string("renderer: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return texture_;
}

void Texture::release() {
    if (texture_ && lifeline_ && lifeline_->renderer && generation_ == lifeline_->generation) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    pixels_.reset();
}

} // namespace eng
