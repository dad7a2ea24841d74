#pragma once
#include <SDL.h>

#include <memory>

namespace eng {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A copy of `source` at another size, filtered (the colour emoji font has one size).
SurfacePtr scaledSurface(SDL_Surface* source, int width, int height);

} // namespace eng
