#pragma once

namespace eng {

// The font families a label draws with, each a Noto family found through fontconfig.
enum class FontFace { Sans, Arabic, Hebrew, Devanagari, Thai, JapaneseCjk, ChineseCjk, KoreanCjk, Emoji };

} // namespace eng
