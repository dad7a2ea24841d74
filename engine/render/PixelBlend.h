#pragma once
#include <SDL.h>

#include <cstdint>

namespace eng {

struct BlendOptions {
    bool flipX = false;
    bool flipY = false;
    unsigned char alpha = 255;  // multiplies the image's own
    // Multiply the image's colour (a white mask takes the colour as it is).
    unsigned char red = 255, green = 255, blue = 255;
    bool tinted() const { return red != 255 || green != 255 || blue != 255; }
};

// Draws an ARGB8888 image with its alpha over an opaque ARGB8888 surface at (x, y)
// (top-left origin), clipped to `clip` and the surface; four pixels at a time when
// neither mirrored, faded nor tinted.
void blendOver(const SDL_Surface* source, SDL_Surface* target, int x, int y, const SDL_Rect& clip,
               BlendOptions options = {});

// Blends one colour (ARGB8888 `argb`, its alpha the coverage) over the pixels of
// `area` of an opaque ARGB8888 surface; two pixels at a time.
void blendFill(SDL_Surface* target, const SDL_Rect& area, std::uint32_t argb);

} // namespace eng
