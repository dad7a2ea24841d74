#pragma once
#include "engine/render/TextRun.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Sets the shaper of a font for one run (script, direction) before it is measured or drawn.
class TextShaping {
public:
    static void apply(TTF_Font* font, const TextRun& run);
    // The colour emoji font has one bitmap size: the factor that brings it to `pixelSize`.
    static float emojiScale(int pixelSize);
};

} // namespace eng
