#pragma once
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfacePtr.h"

namespace eng {

// Anti-aliased masks (white, alpha = coverage) of a vector shape laid out in a local
// rectangle, drawn `pixels` large. Strokes may reach past the rectangle: the masks
// cover it grown by `padding(shape)` on every side.
class ShapeRasterizer {
public:
    static float padding(const Sprite& shape);
    // Pixel size of the grown rectangle for a rectangle drawn at `pixelsPerUnit`.
    static Vec2 maskSize(const Sprite& shape, Vec2 localSize, Vec2 pixelsPerUnit);
    static SurfacePtr fillMask(const Sprite& shape, Vec2 localSize, int width, int height);
    // The part of fillMask's pixels within `part` (see CoverageMask's windows).
    static SurfacePtr fillMaskPart(const Sprite& shape, Vec2 localSize, int width, int height, const SDL_Rect& part);
    // Null when the shape has no outline.
    static SurfacePtr outlineMask(const Sprite& shape, Vec2 localSize, int width, int height);
};

} // namespace eng
