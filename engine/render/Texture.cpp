#include "engine/render/Texture.h"

#include <SDL.h>

#include <utility>

namespace eng {
namespace {
std::uint64_t nextSerial = 1;
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::shared_ptr<RendererLifeline> lifeline,
                 SurfacePtr pixels)
    : texture_(texture), width_(width), height_(height), lifeline_(std::move(lifeline)), pixels_(std::move(pixels)),
      serial_(nextSerial++) {}

Texture::~Texture() { release(); }

Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), width_(other.width_), height_(other.height_),
      lifeline_(std::move(other.lifeline_)), pixels_(std::move(other.pixels_)), serial_(other.serial_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        release();
        texture_ = std::exchange(other.texture_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
        lifeline_ = std::move(other.lifeline_);
        pixels_ = std::move(other.pixels_);
        serial_ = other.serial_;
    }
    return *this;
}

void Texture::release() {
    if (texture_ && lifeline_ && lifeline_->alive) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    pixels_.reset();
}

} // namespace eng
