#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace eng {

class Texture;

// One drawing operation of a frame, kept so the next frame can tell what changed.
struct DrawCommand {
    enum class Kind { Fill, Triangles, Texture };

    Kind kind = Kind::Fill;
    Color color;                      // fill colour, or the texture's tint
    std::array<Vec2, 4> corners{};    // Fill and Texture: lower-left, upper-left, upper-right, lower-right
    std::vector<Vec2> points;         // Triangles
    std::vector<int> indices;
    std::uint64_t textureSerial = 0;
    const Texture* texture = nullptr; // valid only during the frame that made the command
    SDL_Rect bounds{0, 0, 0, 0};      // frame pixels it may touch (top-left origin)
    bool clipped = false;             // drawn only inside `clip` (frame pixels)
    SDL_Rect clip{0, 0, 0, 0};

    // Equal in everything that shows (the texture by its serial).
    bool looksLike(const DrawCommand& o) const {
        return kind == o.kind && color == o.color && corners == o.corners && points == o.points &&
               indices == o.indices && textureSerial == o.textureSerial && clipped == o.clipped &&
               (!clipped || SDL_RectEquals(&clip, &o.clip));
    }
};

} // namespace eng
