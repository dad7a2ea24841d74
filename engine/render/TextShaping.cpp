/*
 * Prepares a font for one run and works out the emoji scale; the settings stay on the font until
 * the next call.
 */
#include "engine/render/TextShaping.h"

#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

namespace eng {

void TextShaping::apply(TTF_Font* font, const TextRun& run) {
    TTF_SetFontScriptName(font, run.script);
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

float TextShaping::emojiScale(int pixelSize) { return float(pixelSize) / float(FontLibrary::kEmojiNativeSize); }

} // namespace eng
