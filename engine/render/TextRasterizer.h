#pragma once
#include "engine/core/Color.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/TextLayout.h"

namespace eng {

// A laid-out line drawn into an image; `baseline` is its distance from the image's top.
struct LineImage {
    SurfacePtr surface;
    int baseline = 0;
};

// Draws the runs of a line side by side on one baseline, each with its own font.
// Emoji keep their colours; the rest takes `color` (opaque; alpha is applied when drawn).
class TextRasterizer {
public:
    static LineImage render(const TextLine& line, const LaidOutText& metrics, Color color);
};

} // namespace eng
