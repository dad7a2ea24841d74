/*
 * Checks a level whose text and answer both follow a stored variant index. The TimeVariants
 * fixture fills three pictures, three time strings and three answers. The parameterized test
 * stores an index, starts the level, compares text and answer, then saves the next index and reads
 * it back. The last test starts from variant 1 and submits answers through the scene's manager
 * instead of the level.
 */
#include "game/levels/chapter1/Level27.h"

#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct TimeCase {
    const char* name;
    int stored;  // -1: absent
    std::string shown;
    int answer;
    int storedAfterNext;
};

const TimeCase kTimeCases[] = {
    {"NothingStoredShowsTheFirst", -1, "9:00 + 5:00", 2, 1},
    {"TheSecond", 1, "10:00 + 6:00", 4, 2},
    {"TheLastTurnsOverToTheFirst", 2, "8:00 + 7:00", 3, 0},
    {"BeyondTheLastShowsTheFirst", 5, "9:00 + 5:00", 2, 1},
    {"NegativeShowsTheFirst", -3, "9:00 + 5:00", 2, 1},
};

class TimeVariants : public ChapterOneLevel<Level27>, public ::testing::WithParamInterface<TimeCase> {
protected:
    TimeVariants() {
        for (int k = 0; k < 3; ++k) level->modifications.push_back(part("Dot" + std::to_string(k))->addComponent<eng::Image>());
        // Strings and answers pair by index. The sums are read on a twelve-hour clock: 9 + 5 = 14
        // gives 2, 10 + 6 = 16 gives 4 and 8 + 7 = 15 gives 3.
        level->timeStrings = {"9:00 + 5:00", "10:00 + 6:00", "8:00 + 7:00"};
        level->correctAnswers = {2, 4, 3};
        timeText = part("Time")->addComponent<eng::Text>();
        level->timeText = timeText;
    }
    eng::Text* timeText = nullptr;
};

TEST_P(TimeVariants, TheStoredVariantGivesTheTextAndTheAnswer) {
    const TimeCase& c = GetParam();
    // Only -1 skips the write; other negative numbers such as -3 are stored, to show that the
    // level falls back to the first variant.
    if (c.stored != -1) eng::Preferences::setInt("CurrentModification27", c.stored);
    start();
    EXPECT_EQ(timeText->text, c.shown);
    EXPECT_EQ(level->correctAnswer, c.answer);
    level->SaveNextModification();
    EXPECT_EQ(Level27::CurrentModification27(), c.storedAfterNext);
}

INSTANTIATE_TEST_SUITE_P(Level27, TimeVariants, ::testing::ValuesIn(kTimeCases),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

// Run without a parameter although the fixture takes one, so GetParam() must not be called here.
TEST_F(TimeVariants, TheAnswerGoesThroughTheHudCheck) {
    eng::Preferences::setInt("CurrentModification27", 1);
    start();
    // 16 is the plain sum of 10 and 6 and has to fail; the clock answer is 4.
    scene.hud->inputField->setText("16");
    scene.manager->OnSubmitAnswer();
    EXPECT_TRUE(failed());
    // Put away so that the second answer is judged with no panel left from the first.
    scene.hud->failPanel->setActive(false);
    scene.hud->inputField->setText("4");
    scene.manager->OnSubmitAnswer();
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
