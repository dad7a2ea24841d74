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
    // The runs of `line` (one script and one level each) in drawing order.
    static std::vector<TextRun> visualRuns(std::string_view line, bool rightToLeftParagraph, bool japaneseHan);
};

} // namespace eng
