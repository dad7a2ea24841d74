#include "engine/render/ScriptSplitter.h"

#include "engine/render/BidiOrder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace eng {
namespace {

enum class Script { Neutral, Attach, Digit, Latin, Greek, Cyrillic, Arabic, Hebrew, Devanagari, Thai, Kana, Han, Hangul, Emoji };

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

Script classify(char32_t c) {
    if (c == 0x200D || in(c, 0xFE00, 0xFE0F) || c == 0x20E3 || in(c, 0xE0020, 0xE007F) ||
        in(c, 0x1F3FB, 0x1F3FF))
        return Script::Attach;
    if (in(c, '0', '9')) return Script::Digit;
    if (in(c, 'A', 'Z') || in(c, 'a', 'z') || in(c, 0xC0, 0x24F) || in(c, 0x1E00, 0x1EFF)) {
        if (c == 0xD7 || c == 0xF7) return Script::Neutral;
        return Script::Latin;
    }
    if (in(c, 0x300, 0x36F)) return Script::Attach;
    if (in(c, 0x370, 0x3FF)) return Script::Greek;
    if (in(c, 0x400, 0x52F)) return Script::Cyrillic;
    if (in(c, 0x590, 0x5FF)) return Script::Hebrew;
    if (in(c, 0x64B, 0x65F) || c == 0x670) return Script::Attach;
    if (in(c, 0x660, 0x669)) return Script::Arabic;  // Arabic-Indic digits are drawn by the Arabic font
    if (in(c, 0x600, 0x6FF) || in(c, 0x750, 0x77F) || in(c, 0x8A0, 0x8FF) || in(c, 0xFB50, 0xFDFF) ||
        in(c, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (in(c, 0x900, 0x97F)) return Script::Devanagari;
    if (in(c, 0xE00, 0xE7F)) return Script::Thai;
    if (in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xAC00, 0xD7AF)) return Script::Hangul;
    if (in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF65, 0xFF9F)) return Script::Kana;
    if (in(c, 0x2E80, 0x2FFF) || in(c, 0x3000, 0x303F) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) ||
        in(c, 0xF900, 0xFAFF) || in(c, 0xFF00, 0xFF64) || in(c, 0x20000, 0x2FFFF))
        return Script::Han;
    if (in(c, 0x1F000, 0x1FAFF) || in(c, 0x2600, 0x27BF) || in(c, 0x2B00, 0x2BFF) || c == 0x231A ||
        c == 0x231B || in(c, 0x23E9, 0x23FA))
        return Script::Emoji;
    if (c > 0x2FF && !in(c, 0x2000, 0x2BFF) && !in(c, 0xFFF0, 0xFFFF)) return Script::Latin;  // drawn by Noto Sans
    return Script::Neutral;
}


TextRun runFor(Script s, bool japanese) {
    switch (s) {
    case Script::Greek: return {FontFace::Sans, "Grek", false, {}};
    case Script::Cyrillic: return {FontFace::Sans, "Cyrl", false, {}};
    case Script::Arabic: return {FontFace::Arabic, "Arab", true, {}};
    case Script::Hebrew: return {FontFace::Hebrew, "Hebr", true, {}};
    case Script::Devanagari: return {FontFace::Devanagari, "Deva", false, {}};
    case Script::Thai: return {FontFace::Thai, "Thai", false, {}};
    case Script::Kana: return {FontFace::JapaneseCjk, "Kana", false, {}};
    case Script::Han: return {japanese ? FontFace::JapaneseCjk : FontFace::ChineseCjk, "Hani", false, {}};
    case Script::Hangul: return {FontFace::KoreanCjk, "Hang", false, {}};
    case Script::Emoji: return {FontFace::Emoji, "Zyyy", false, {}};
    default: return {FontFace::Sans, "Latn", false, {}};
    }
}

// Kana and Han of Japanese text share a font and shape the same way: one run.
bool sameRun(const TextRun& a, const TextRun& b) {
    if (a.face != b.face || a.rightToLeft != b.rightToLeft) return false;
    return a.face == FontFace::JapaneseCjk || std::string_view(a.script) == b.script;
}

// Whether the face draws every character of `text` (signs and quotation marks are not
// in every script's font: the Arabic one has no "+"). Without fonts, assumed so.
bool drawsAll(FontFace face, std::string_view text) {
    constexpr int kAnySize = 32;  // which glyphs a font has does not depend on the size
    TTF_Font* font = FontLibrary::instance().font(face, kAnySize);
    if (!font) return true;
    for (std::size_t pos = 0; pos < text.size();)
        if (!TTF_GlyphIsProvided32(font, Uint32(utf8::decode(text, pos)))) return false;
    return true;
}

// A run of the main font for neutrals that the font of the run beside them lacks.
TextRun neutralRun(bool rightToLeft, std::string_view bytes) { return {FontFace::Sans, "Zyyy", rightToLeft, std::string(bytes)}; }

} // namespace

bool ScriptSplitter::hasKana(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (classify(utf8::decode(text, pos)) == Script::Kana) return true;
    return false;
}

std::vector<std::string_view> ScriptSplitter::clusters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        char32_t c = utf8::decode(text, pos);
        bool joinsPrevious = classify(c) == Script::Attach || (!out.empty() && out.back().ends_with("\u200D"));
        if (joinsPrevious && !out.empty()) {
            const char* begin = out.back().data();
            out.back() = std::string_view(begin, std::size_t(text.data() + pos - begin));
        } else {
            out.push_back(text.substr(start, pos - start));
        }
    }
    return out;
}

std::vector<TextRun> ScriptSplitter::split(std::string_view text) { return split(text, hasKana(text)); }

std::vector<TextRun> ScriptSplitter::split(std::string_view text, bool japanese) {
    const bool rtlParagraph = BidiOrder::isRightToLeft(text);
    std::vector<TextRun> runs;
    std::string pendingNeutral;  // neutrals before the first strong character
    std::size_t neutralTail = 0;  // bytes of neutrals at the end of the last run
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        Script s = classify(utf8::decode(text, pos));
        std::string_view bytes = text.substr(start, pos - start);
        // Digits read left to right even inside right-to-left text.
        if (s == Script::Digit) s = rtlParagraph ? Script::Latin : Script::Neutral;
        // A joiner keeps the next symbol in the emoji run (family and profession sequences).
        if (!runs.empty() && runs.back().face == FontFace::Emoji && s != Script::Attach &&
            runs.back().text.ends_with("\u200D"))
            s = Script::Emoji;
        if (s == Script::Attach) {
            if (runs.empty()) pendingNeutral.append(bytes);
            else runs.back().text.append(bytes);
            continue;
        }
        if (s == Script::Neutral) {
            if (runs.empty()) {
                pendingNeutral.append(bytes);
            } else if (runs.back().face == FontFace::Emoji) {
                // The emoji font has no spaces or punctuation worth drawing.
                runs.push_back({FontFace::Sans, "Latn", false, std::string(bytes)});
                neutralTail = 0;
            } else if (!drawsAll(runs.back().face, bytes)) {
                runs.push_back(neutralRun(runs.back().rightToLeft, bytes));
                neutralTail = 0;
            } else {
                runs.back().text.append(bytes);
                neutralTail += bytes.size();
            }
            continue;
        }
        TextRun run = runFor(s, japanese);
        if (!runs.empty() && sameRun(runs.back(), run)) {
            runs.back().text.append(bytes);
            neutralTail = 0;
            continue;
        }
        // Spaces and punctuation between the two directions go with the paragraph's.
        if (!runs.empty() && runs.back().rightToLeft != run.rightToLeft && run.rightToLeft == rtlParagraph &&
            neutralTail > 0) {
            std::string& prev = runs.back().text;
            run.text = prev.substr(prev.size() - neutralTail);
            prev.resize(prev.size() - neutralTail);
        }
        neutralTail = 0;
        if (!drawsAll(run.face, pendingNeutral)) runs.push_back(neutralRun(run.rightToLeft, pendingNeutral));
        else run.text.insert(0, pendingNeutral);
        pendingNeutral.clear();
        run.text.append(bytes);
        runs.push_back(std::move(run));
    }
    if (!pendingNeutral.empty()) runs.push_back({FontFace::Sans, "Latn", false, pendingNeutral});
    std::erase_if(runs, [](const TextRun& r) { return r.text.empty(); });
    return runs;
}

} // namespace eng
