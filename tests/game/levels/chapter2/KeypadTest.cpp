/*
 * Builds keypads in a fresh stage, types codes into them and looks at the entry, the hearts and
 * the win that follow. Keys change the entry at once, and a check judges it within the call, while
 * cutting it to length and showing it on the label wait for the next frame. Tests that look at the
 * label therefore run a frame first, and those that look at a check need not. Two pad classes take
 * part in one table of codes through their common base.
 */
#include "ChapterTwoStage.h"
#include "KeypadKeys.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter2/Logic101.h"
#include "game/levels/chapter2/Logic102.h"
#include "game/levels/chapter2/Logic138.h"

#include <functional>
#include <string>

namespace game {
namespace {

using testing::ChapterTwoStage;

// The label is attached before the first frame, and that frame is run here, so callers get a pad
// that has already started. The reference is good only as long as the stage lives.
template <class Script>
Script& keypad(ChapterTwoStage& stage, bool withLabel = true) {
    eng::GameObject* o = stage.world.createObject("Keypad");
    auto* script = o->addComponent<Script>();
    if (withLabel) script->Answer = stage.world.createObject("Entry")->template addComponent<eng::Text>();
    stage.frames(1);
    return *script;
}

void press(KeypadLogic& pad, char digit) { testing::pressDigit(pad, digit); }

void type(KeypadLogic& pad, const std::string& digits) { testing::typeDigits(pad, digits); }

TEST(Keypad, EntryIsCutToItsLengthOnceAFrameAndDeleteClearsIt) {
    ChapterTwoStage stage;
    auto& four = keypad<Logic101>(stage);
    // Five keys leave five characters until a frame runs; then the first four stay and the label
    // shows the same text. Later keys are the ones lost.
    type(four, "12345");
    EXPECT_EQ(four.cacheInput, "12345") << "no length test at the key itself";
    stage.frames(1);
    EXPECT_EQ(four.cacheInput, "1234");
    EXPECT_EQ(four.Answer->text, "1234");
    four.Delete();
    stage.frames(1);
    EXPECT_EQ(four.Answer->text, "") << "the whole entry, not the last digit";

    // The same cut with a length of five: 707731 becomes 70773.
    auto& five = keypad<Logic138>(stage);
    type(five, "707731");
    stage.frames(1);
    EXPECT_EQ(five.Answer->text, "70773");
}

// The pad is built and checked through functions, so one row can name any pad class and any of its
// checks.
struct Code {
    const char* level;
    std::function<KeypadLogic&(ChapterTwoStage&)> make;
    std::function<void(KeypadLogic&)> check;
    const char* accepted;
    const char* nearMiss;
};

// Every check takes its own code, character for character, and a wrong entry only
// costs a heart: no overlay, the entry stays and the player types on.
TEST(Keypad, EachCheckTakesExactlyItsCodeAndAWrongOneOnlyCostsAHeart) {
    auto pad101 = [](ChapterTwoStage& s) -> KeypadLogic& { return keypad<Logic101>(s); };
    auto pad102 = [](ChapterTwoStage& s) -> KeypadLogic& { return keypad<Logic102>(s); };
    // This wraps an operation of the derived class so that it can be called on a KeypadLogic. The
    // cast is not checked at run time, so a row that uses on101 must build its pad with pad101,
    // and likewise for 102.
    auto on101 = [](void (Logic101::*op)()) { return [op](KeypadLogic& k) { (static_cast<Logic101&>(k).*op)(); }; };
    auto on102 = [](void (Logic102::*op)()) { return [op](KeypadLogic& k) { (static_cast<Logic102&>(k).*op)(); }; };
    const Code codes[] = {
        {"101", pad101, on101(&Logic101::Check), "8113", "8114"},
        {"140", pad101, on101(&Logic101::Check140), "1024", "0124"},
        {"102", pad102, on102(&Logic102::Check), "13", "31"},
        {"103", pad102, on102(&Logic102::Check103), "4", "04"},
        {"134", pad102, on102(&Logic102::Check134), "39", "390"},
        {"160", pad102, on102(&Logic102::Check160), "12", "012"},
        {"161", pad102, on102(&Logic102::Check161), "67", "6"},
        {"177", pad102, on102(&Logic102::Check177), "9", ""},
    };
    // The near misses show that entries are compared as text: 04 and 012 have the value of 4 and
    // 12 but are refused, as is 0124, which has the digits of 1024 in another order. An empty
    // entry is a wrong answer too and costs a heart.
    for (const Code& c : codes) {
        ChapterTwoStage stage;
        KeypadLogic& pad = c.make(stage);
        type(pad, c.nearMiss);
        c.check(pad);
        stage.frames(1);
        EXPECT_EQ(stage.health->Health, 4) << c.level;
        EXPECT_FALSE(stage.overlay()) << c.level;
        EXPECT_EQ(pad.cacheInput, c.nearMiss) << c.level;
        EXPECT_FALSE(stage.congratulated()) << c.level;

        // No frame runs between clearing, typing and checking, so Delete has to empty the entry at
        // once. Otherwise the code would be added to the near miss and refused.
        pad.Delete();
        type(pad, c.accepted);
        c.check(pad);
        EXPECT_TRUE(stage.congratulated()) << c.level;
        EXPECT_TRUE(stage.overlay()) << c.level;
        EXPECT_TRUE(stage.nextOpen()) << c.level;
        EXPECT_FALSE(stage.background()) << c.level;
        // The heart lost to the near miss is not given back by the win.
        EXPECT_EQ(stage.health->Health, 4) << c.level;
    }
}

TEST(Keypad, TheFiveDigitCodeShowsTheOverlayForAWrongEntry) {
    ChapterTwoStage stage;
    auto& pad = keypad<Logic138>(stage);
    type(pad, "70774");
    pad.Check();
    EXPECT_TRUE(stage.overlay());
    EXPECT_FALSE(stage.congratulated());
    EXPECT_FALSE(stage.nextOpen());
    EXPECT_TRUE(stage.background());
    EXPECT_EQ(stage.health->Health, 4);

    // The overlay from the wrong entry is still up, and the pad takes a second try all the same.
    pad.Delete();
    type(pad, "70773");
    pad.Check();
    EXPECT_TRUE(stage.congratulated());
    EXPECT_TRUE(stage.nextOpen());
}

TEST(Keypad, FourDigitPadsRewriteAFullHealthOnTheirFirstFrame) {
    {
        ChapterTwoStage stage;
        keypad<Logic102>(stage, false);
        // The default of -1 tells a missing key from a stored value, so 5 means that the pad
        // really wrote it.
        EXPECT_EQ(eng::Preferences::getInt("Health", -1), 5);
    }
    {
        ChapterTwoStage stage;
        keypad<Logic138>(stage);
        // The key written in the block above must be gone by now, which is why each pad gets a
        // stage of its own.
        EXPECT_FALSE(eng::Preferences::hasKey("Health"));
    }
}

// Answer stays null here, so the frame that cuts and shows the entry has to manage without a
// label.
TEST(Keypad, WithoutALabelTheEntryStillCounts) {
    ChapterTwoStage stage;
    auto& pad = keypad<Logic102>(stage, false);
    type(pad, "13");
    stage.frames(1);
    pad.Check();
    EXPECT_TRUE(stage.congratulated());
}

TEST(Keypad, TheHintShowsTheSolutionOverADarkenedGrid) {
    ChapterTwoStage stage;
    auto& pad = keypad<Logic101>(stage);
    pad.answer = stage.world.createObject("Solution");
    pad.answer->setActive(false);
    pad.sign = stage.world.createObject("Sign");
    pad.sign->setActive(false);
    pad.questionM = stage.world.createObject("QuestionMark");
    pad.grid = stage.world.createObject("Grid");
    auto* picture = pad.grid->addComponent<eng::Image>();
    // The second press must leave everything as the first did: the hint stays open and does not
    // switch back and forth.
    for (int press = 0; press < 2; ++press) {
        pad.Hint();
        EXPECT_TRUE(pad.answer->activeSelf());
        EXPECT_TRUE(pad.sign->activeSelf());
        EXPECT_FALSE(pad.questionM->activeSelf());
        EXPECT_EQ(picture->color, (eng::Color{0, 0, 0, 0.25f}));
    }
    EXPECT_FALSE(stage.congratulated());
}

} // namespace
} // namespace game
