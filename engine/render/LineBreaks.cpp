/*
 * Finds the byte offsets at which a new line of a paragraph may start, ending with the paragraph's
 * own length. The browser build hands the work to SimpleLineBreaks and ignores the language.
 * Elsewhere libunibreak marks each byte of a copy whose flags have been replaced, and the marks
 * are then corrected for flags and for Japanese. The copy keeps every byte offset, so results
 * apply to the caller's text.
 */
#include "engine/render/LineBreaks.h"

#include "engine/render/Utf8.h"

#ifdef __EMSCRIPTEN__
#include "engine/render/SimpleLineBreaks.h"
#else
#include "engine/render/JapaneseLineStart.h"

#include <linebreak.h>
#endif

#include <cctype>
#include <mutex>
#include <string>

namespace eng {

#ifdef __EMSCRIPTEN__
std::vector<std::size_t> LineBreaks::opportunities(std::string_view paragraph, const char*) {
    return SimpleLineBreaks::opportunities(paragraph);
}
#else
namespace {

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The library's older releases stop on the regional indicators that make up flags: they
// are given to it as another emoji of the same length, and a flag's pair kept whole.
std::string withFlagsAsEmoji(std::string_view text, std::vector<std::size_t>& insideFlags) {
    std::string copy(text);
    bool pairOpen = false;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        if (!isRegionalIndicator(utf8::decode(text, pos))) {
            pairOpen = false;
            continue;
        }
        // Both characters take four bytes in UTF-8, so later offsets do not move.
        copy.replace(start, pos - start, "\U0001F600");
        // Two flags in a row have indicators at bytes 0, 4, 8 and 12; this records 4 and 12,
        // leaving a break possible at 8 between them.
        if (pairOpen) insideFlags.push_back(start);
        pairOpen = !pairOpen;
    }
    return copy;
}

void keepJapaneseStartersWithWhatPrecedes(std::string_view text, std::vector<char>& breaks) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // Only optional breaks are withdrawn; a mandatory one, as after a newline, stays.
        if (mayNotStartJapaneseLine(utf8::decode(text, pos)) && start > 0 &&
            breaks[start - 1] == LINEBREAK_ALLOWBREAK)
            breaks[start - 1] = LINEBREAK_NOBREAK;
    }
}

bool isJapanese(const char* language) {
    const std::string_view tag = language ? language : "";
    // With no separator the whole tag is the base; "ja-JP" gives "ja".
    const std::string_view base = tag.substr(0, tag.find_first_of("-_"));
    return base.size() == 2 && std::tolower(static_cast<unsigned char>(base[0])) == 'j' &&
           std::tolower(static_cast<unsigned char>(base[1])) == 'a';
}

} // namespace

std::vector<std::size_t> LineBreaks::opportunities(std::string_view paragraph, const char* language) {
    static std::once_flag ready;
    std::call_once(ready, init_linebreak);
    std::vector<std::size_t> starts;
    if (paragraph.empty()) return starts;
    std::vector<std::size_t> insideFlags;
    const std::string text = withFlagsAsEmoji(paragraph, insideFlags);
    std::vector<char> breaks(text.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(),
                        language && *language ? language : nullptr, breaks.data());
    // A recorded offset is the second half of a pair, hence at least 4, and at - 1 is valid.
    for (std::size_t at : insideFlags) breaks[at - 1] = LINEBREAK_NOBREAK;
    if (isJapanese(language)) keepJapaneseStartersWithWhatPrecedes(text, breaks);
    // breaks[i] tells whether a line may end after byte i.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK) starts.push_back(i + 1);
    // The loop stops before the last byte, so the end is added just once: "ab cd" gives 3 and 5.
    starts.push_back(paragraph.size());
    return starts;
}

#endif

} // namespace eng
