#pragma once
#include "engine/render/FontFace.h"

#include <string>

namespace eng {

// A stretch of text in one script, drawn with one font in one direction.
struct TextRun {
    FontFace face = FontFace::Sans;
    const char* script = "Latn";  // ISO 15924 tag for the shaper
    bool rightToLeft = false;
    std::string text;             // UTF-8, logical order
};

} // namespace eng
