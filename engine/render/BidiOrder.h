#pragma once
#include "engine/render/TextRun.h"

#include <string_view>
#include <vector>

namespace eng {

// The Unicode bidirectional algorithm (through FriBidi): the direction of a paragraph
// and the left-to-right drawing order of the runs of one of its lines. Every run is
// shaped in the direction of its embedding level, so brackets in right-to-left runs
// come out mirrored and numbers and Latin words inside Arabic read left to right.
class BidiOrder {
public:
    // That of the first strongly directional character; left to right when there is none.
    static bool isRightToLeft(std::string_view paragraph);
    // The direction of a paragraph written in `language` (a code: "ar", "he-IL", "en";
    // empty when not known). In a right-to-left language a paragraph is right to left
    // unless it holds left-to-right letters only (a quoted foreign text), so an Arabic
    // sentence that starts with a Latin name or holds only numbers and signs still reads
    // right to left. In any other language the text decides, as above.
    static bool isRightToLeft(std::string_view paragraph, std::string_view language);
    // Arabic, Hebrew, Persian, Urdu and the other languages written right to left.
    static bool isRightToLeftLanguage(std::string_view language);
    // The runs of `line` (one script and one level each) in drawing order.
    static std::vector<TextRun> visualRuns(std::string_view line, bool rightToLeftParagraph, bool japaneseHan);
};

} // namespace eng
