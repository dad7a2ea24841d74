/*
 * Resizes a surface by way of ARGB8888 copies and returns null for an empty request or when a
 * needed surface cannot be made.
 */
#include "engine/render/SurfacePtr.h"

namespace eng {

SurfacePtr scaledSurface(SDL_Surface* source, int width, int height) {
    if (!source || width < 1 || height < 1) return nullptr;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!converted || !scaled) return nullptr;
    if (width == source->w && height == source->h) return converted;
    // Large reductions in steps of at most half, so the filter does not skip pixels.
    while (converted->w > width * 2 && converted->h > height * 2) {
        // From 100 by 100 to 20 by 20 this goes through 50 and 25, then the last stretch does 25
        // to 20. If a halving fails, the last good copy is stretched directly.
        SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, converted->w / 2, converted->h / 2, 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
        if (!half || SDL_SoftStretchLinear(converted.get(), nullptr, half.get(), nullptr) != 0) break;
        converted = std::move(half);
    }
    if (SDL_SoftStretchLinear(converted.get(), nullptr, scaled.get(), nullptr) != 0) return nullptr;
    return scaled;
}

} // namespace eng
