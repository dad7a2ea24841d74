/*
 * Types a word into an input field, submits it once and checks the verdict, the hearts and what is
 * left in the field. Each row runs on a newly built level, so the heart count starts at five every
 * time.
 */
#include "game/levels/chapter1/Level55.h"

#include "engine/ui/InputField.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>

namespace game::testing {
namespace {

struct WordCase {
    const char* name;
    const char* entry;
    bool won;
};

// Just two spellings pass, the stored one and its all-lower-case form. "SUN" and "sUn" show that
// case is not simply ignored, and "Sun " that the entry is not trimmed.
const WordCase kWordCases[] = {
    {"AsWritten", "Sun", true},     {"AllLowerCase", "sun", true}, {"AllCapitals", "SUN", false},
    {"MixedCase", "sUn", false},    {"ATrailingSpace", "Sun ", false}, {"Empty", "", false},
    {"AnotherWord", "Moon", false},
};

class TypedWord : public ChapterOneLevel<Level55>, public ::testing::WithParamInterface<WordCase> {
protected:
    TypedWord() {
        field = part("Answer")->addComponent<eng::InputField>();
        level->inputField = field;
        level->reqAnswer = "Sun";
        start();
    }
    eng::InputField* field = nullptr;
};

TEST_P(TypedWord, TheWordAsWrittenOrInLowerCaseWins) {
    const WordCase& c = GetParam();
    field->setText(c.entry);
    level->CheckToWin();
    EXPECT_EQ(won(), c.won);
    EXPECT_FALSE(failed()) << "a wrong word with tries left does not fail";
    // A wrong word, the empty one included, costs one heart: 5 becomes 4.
    EXPECT_EQ(HeartsSystem::HeartsLeft(), c.won ? 5 : 4);
    EXPECT_EQ(field->text(), c.won ? std::string(c.entry) : std::string()) << "a wrong word empties the field";
}

INSTANTIATE_TEST_SUITE_P(Level55, TypedWord, ::testing::ValuesIn(kWordCases),
                         [](const ::testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::testing
