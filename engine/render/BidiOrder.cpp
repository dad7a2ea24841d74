/*
 * Works out the direction of a paragraph and cuts a line into runs in the order they are drawn
 * from left to right. Text is decoded to code points for FriBidi, which gives each character an
 * embedding level; stretches of equal level are split further by script, then whole runs are
 * reordered. Byte offsets kept from the decoding lead back from characters to the UTF-8 line.
 * Characters inside a run are not reversed here; the run's rightToLeft flag carries that
 * direction.
 */
#include "engine/render/BidiOrder.h"

#include "engine/render/ScriptSplitter.h"
#include "engine/render/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

struct Decoded {
    std::vector<FriBidiChar> chars;
    // One entry longer than chars, so characters i up to end cover the bytes offsets[i] to
    // offsets[end], even at the end of the text. For "aé" it holds 0, 1, 3.
    std::vector<std::size_t> offsets;  // byte offset of each character, and the end
};

Decoded decode(std::string_view text) {
    Decoded d;
    // The decoder moves pos forward, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < text.size();) {
        d.offsets.push_back(pos);
        d.chars.push_back(FriBidiChar(utf8::decode(text, pos)));
    }
    d.offsets.push_back(text.size());
    return d;
}

struct LevelledRun {
    TextRun run;
    int level = 0;
};

// Rule L2: from the highest level down to the lowest odd one, reverse every stretch of
// runs at that level or above.
void reorder(std::vector<LevelledRun>& runs) {
    if (runs.empty()) return;
    // The large start value keeps the loop below from running when no level is odd: a line wholly
    // left to right stays as it is.
    int highest = 0, lowestOdd = 1 << 30;
    for (const LevelledRun& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    // Runs A, B, C with levels 1, 2, 2 become A, C, B at level 2 and B, C, A at level 1: B and C
    // read left to right again, with A to their right.
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto it = runs.begin(); it != runs.end();) {
            if (it->level < level) {
                ++it;
                continue;
            }
            auto end = std::find_if(it, runs.end(), [&](const LevelledRun& r) { return r.level < level; });
            std::reverse(it, end);
            it = end;
        }
    }
}

std::vector<FriBidiCharType> bidiTypes(std::string_view text) {
    Decoded d = decode(text);
    std::vector<FriBidiCharType> types(d.chars.size());
    fribidi_get_bidi_types(d.chars.data(), FriBidiStrIndex(d.chars.size()), types.data());
    return types;
}

} // namespace

// The first strong character decides; a paragraph without one counts as left to right.
bool BidiOrder::isRightToLeft(std::string_view paragraph) {
    std::vector<FriBidiCharType> types = bidiTypes(paragraph);
    return fribidi_get_par_direction(types.data(), FriBidiStrIndex(types.size())) == FRIBIDI_PAR_RTL;
}

// The text can make a paragraph right to left in any language, but the language alone does so only
// where there are no letters.
bool BidiOrder::isRightToLeft(std::string_view paragraph, std::string_view language) {
    std::vector<FriBidiCharType> types = bidiTypes(paragraph);
    FriBidiParType firstStrong = fribidi_get_par_direction(types.data(), FriBidiStrIndex(types.size()));
    if (firstStrong == FRIBIDI_PAR_RTL) return true;
    if (!isRightToLeftLanguage(language)) return false;
    if (firstStrong != FRIBIDI_PAR_LTR) return true;  // no letters: the language decides
    // In a right-to-left language one such letter anywhere is enough, so a Hebrew sentence that
    // opens with a Latin word is still right to left, while a lone Latin word is not.
    return std::any_of(types.begin(), types.end(), [](FriBidiCharType t) { return FRIBIDI_IS_LETTER(t) && FRIBIDI_IS_RTL(t); });
}

bool BidiOrder::isRightToLeftLanguage(std::string_view language) {
    // Only the part before the first separator counts, in either case: "ar-EG" and "AR_eg" both
    // give a match for "ar". Without a separator the whole text is taken.
    std::string_view base = language.substr(0, language.find_first_of("-_"));
    // Sizes are compared first, since std::equal relies on the second range being long enough.
    for (std::string_view code : {"ar", "arc", "ckb", "dv", "fa", "he", "iw", "ks", "ps", "sd", "ug", "ur", "yi"})
        if (base.size() == code.size() && std::equal(base.begin(), base.end(), code.begin(),
                                                     [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return true;
    return false;
}

std::vector<TextRun> BidiOrder::visualRuns(std::string_view line, bool rightToLeftParagraph, bool japaneseHan) {
    Decoded d = decode(line);
    const auto length = FriBidiStrIndex(d.chars.size());
    std::vector<FriBidiCharType> types(d.chars.size());
    std::vector<FriBidiBracketType> brackets(d.chars.size());
    std::vector<FriBidiLevel> levels(d.chars.size(), rightToLeftParagraph ? 1 : 0);
    fribidi_get_bidi_types(d.chars.data(), length, types.data());
    fribidi_get_bracket_types(d.chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = rightToLeftParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // A result of 0 means FriBidi failed; every character then gets the paragraph's own level, so
    // the line is still laid out. An empty line skips the call and gives no runs.
    if (length > 0 && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                                          levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), rightToLeftParagraph ? 1 : 0);

    std::vector<LevelledRun> runs;
    for (std::size_t i = 0; i < d.chars.size();) {
        std::size_t end = i;
        while (end < d.chars.size() && levels[end] == levels[i]) ++end;
        const int level = levels[i];
        std::string_view stretch = line.substr(d.offsets[i], d.offsets[end] - d.offsets[i]);
        // Runs split from one stretch share its level, so in a right-to-left stretch reorder()
        // reverses their order too.
        for (TextRun& run : ScriptSplitter::split(stretch, japaneseHan)) {
            // Odd levels are right to left, even ones left to right.
            run.rightToLeft = level % 2 == 1;
            runs.push_back({std::move(run), level});
        }
        i = end;
    }
    reorder(runs);
    std::vector<TextRun> ordered;
    ordered.reserve(runs.size());
    for (LevelledRun& r : runs) ordered.push_back(std::move(r.run));
    return ordered;
}

} // namespace eng
