// The chapter-2 levels answered by what the player types or counts: the letter
// keyboard and its two checks, the digit keypad beside a rock, the text field, the
// three counters with the red one that skips, and the counter that wants any grab.
#include "ChapterTwoStage.h"
#include "KeypadKeys.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter2/Logic155.h"
#include "game/levels/chapter2/Logic156.h"
#include "game/levels/chapter2/Logic172.h"
#include "game/levels/chapter2/Logic174.h"
#include "game/levels/chapter2/Logic176.h"

#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;
using testing::typeDigits;

// Answer is set before the first frame runs. The reference points into the stage's world and must
// not outlive the stage.
Logic172& keyboard(ChapterTwoStage& stage) {
    auto* k = stage.world.createObject("Keyboard")->addComponent<Logic172>();
    k->Answer = stage.world.createObject("Entry")->addComponent<eng::Text>();
    stage.frames(1);
    return *k;
}

// Presses the keys of the text: capitals and blanks. (The keys are reached through a fold
// over the alphabet rather than a table of member pointers: the sanitizer's bounds check
// misreads indexes into such tables.)
template <std::size_t... I>
bool pressLetter(Logic172& k, char c, std::index_sequence<I...>) {
    // Expands to one comparison per letter, joined by ||, which stops at the first match. For 'C'
    // the tests for 'A' and 'B' are false, the third calls Type<'C'>() and yields true, and the
    // rest are skipped. A character outside A to Z matches none and gives false.
    return ((c == char('A' + I) ? (k.Type<char('A' + I)>(), true) : false) || ...);
}

// A character without a key is reported as a failure, but the remaining ones are still typed.
void typeKeys(Logic172& k, const std::string& keys) {
    for (char c : keys) {
        if (c == ' ')
            k.Space();
        else if (!pressLetter(k, c, std::make_index_sequence<26>{}))
            ADD_FAILURE() << "no key for " << c;
    }
}

// One keyboard serves two checks, so each row names the method to call as a member pointer. With
// clearedFirst the keys are typed and then wiped, so the check meets an empty entry.
struct Typed {
    const char* keys;
    bool clearedFirst;
    void (Logic172::*check)();
    bool accepted;
};

TEST(LetterKeyboard, EachCheckTakesExactlyItsWordsAndTheOverlayShowsEitherWay) {
    // The rows pin an exact match: a doubled letter, a trailing blank, a missing or doubled blank
    // are all refused, and the words of one check are refused by the other.
    const Typed cases[] = {
        {"E", false, &Logic172::Check, true},
        {"EE", false, &Logic172::Check, false},
        {"E", true, &Logic172::Check, false},
        {"F", false, &Logic172::Check, false},
        {"E ", false, &Logic172::Check, false},
        {"YOUR NAME", false, &Logic172::Check155, true},
        {"YOURNAME", false, &Logic172::Check155, false},
        {"YOUR NAME ", false, &Logic172::Check155, false},
        {"YOUR  NAME", false, &Logic172::Check155, false},
        {"YOUR NAME", false, &Logic172::Check, false},
        {"E", false, &Logic172::Check155, false},
    };
    for (const Typed& c : cases) {
        // The quotes make a trailing blank visible in the trace.
        SCOPED_TRACE(std::string("\"") + c.keys + "\"" + (c.clearedFirst ? " cleared" : ""));
        ChapterTwoStage stage;
        Logic172& k = keyboard(stage);
        typeKeys(k, c.keys);
        if (c.clearedFirst) k.Clear();
        stage.frames(1);
        EXPECT_EQ(k.Answer->text, c.clearedFirst ? "" : c.keys);
        (k.*c.check)();
        EXPECT_TRUE(stage.overlay());
        EXPECT_EQ(stage.congratulated(), c.accepted);
        EXPECT_EQ(stage.nextOpen(), c.accepted);
        // A refused answer costs exactly one of the five hearts.
        EXPECT_EQ(stage.health->Health, c.accepted ? 5 : 4);
        EXPECT_EQ(k.cacheInput, c.clearedFirst ? "" : c.keys) << "the check leaves the entry";
    }
}

TEST(LetterKeyboard, EveryLetterTypedIsKeptAndShown) {
    ChapterTwoStage stage;
    Logic172& k = keyboard(stage);
    // The sentence uses all 26 letters, so a key that typed the wrong letter would show. At 43
    // characters it is also far longer than any answer, so an entry cut short, as the keypad's is
    // at four digits, would fail here.
    typeKeys(k, "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG");
    stage.frames(1);
    EXPECT_EQ(k.Answer->text, "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG");
}

// Pointers into the stage's world, valid as long as the stage.
struct Rocky {
    Logic156* script = nullptr;
    eng::GameObject* rock = nullptr;
};

// The rock stays where it is created, at the origin, so its 2 by 2 box is hit by touches up to one
// unit from the centre on either axis.
Rocky rockLevel(ChapterTwoStage& stage) {
    Rocky r;
    r.script = stage.world.createObject("Level")->addComponent<Logic156>();
    r.script->Answer = stage.world.createObject("Entry")->addComponent<eng::Text>();
    r.rock = stage.world.createObject("Rock");
    r.rock->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    r.script->Rock = r.rock;
    stage.frames(1);
    return r;
}


// What is typed and what is shown are kept apart because they differ once the entry is full: for
// "12345" the fifth digit is dropped and "1234" stays, rather than the first digit moving out.
struct Digits {
    const char* typed;
    const char* shown;
    bool accepted;
};

TEST(KeypadAndRock, FortyWinsAndTakesTheRockAwayAndTheEntryKeepsFourDigits) {
    // The answer is not compared by value: "040" is refused although it equals 40 as a number.
    // Checking an empty entry is allowed and counts as a wrong answer.
    const Digits cases[] = {
        {"40", "40", true}, {"040", "040", false}, {"4", "4", false}, {"400", "400", false},
        {"12345", "1234", false}, {"", "", false},
    };
    for (const Digits& c : cases) {
        SCOPED_TRACE(c.typed);
        ChapterTwoStage stage;
        Rocky r = rockLevel(stage);
        typeDigits(*r.script, c.typed);
        stage.frames(1);
        EXPECT_EQ(r.script->Answer->text, c.shown);
        r.script->Check();
        EXPECT_EQ(stage.congratulated(), c.accepted);
        // The rock goes only with the right answer; after a wrong one it is still there.
        EXPECT_EQ(r.rock->activeSelf(), !c.accepted);
        EXPECT_TRUE(stage.overlay());
        EXPECT_EQ(stage.health->Health, c.accepted ? 5 : 4);
        EXPECT_EQ(r.script->cacheInput, c.shown) << "the check leaves the entry";
    }
}

TEST(KeypadAndRock, TheRockFollowsAFingerThatStartedOnIt) {
    ChapterTwoStage stage;
    Rocky r = rockLevel(stage);
    auto& device = ChapterTwoStage::device();
    device.press(ChapterTwoStage::screenOf({3, 3}));
    stage.frames(1);
    device.moveTo(ChapterTwoStage::screenOf({0, 0}));
    stage.frames(1);
    device.release();
    stage.frames(1);
    EXPECT_NEAR(r.rock->transform().position().x, 0, 0.001f);

    // This press is inside the rock's box but half a unit off its centre. The rock must end at x
    // -3 and not -3.5: its centre goes to the finger, and the offset of the grab is not kept.
    device.press(ChapterTwoStage::screenOf({0.5f, 0}));
    stage.frames(1);
    device.moveTo(ChapterTwoStage::screenOf({-3, 1}));
    stage.frames(1);
    device.release();
    stage.frames(1);
    // The finger has been lifted, so this move must leave the rock at (-3, 1).
    device.moveTo(ChapterTwoStage::screenOf({2, 2}));
    stage.frames(1);
    EXPECT_NEAR(r.rock->transform().position().x, -3, 0.01f);
    EXPECT_NEAR(r.rock->transform().position().y, 1, 0.01f);
    EXPECT_NEAR(r.rock->transform().position().z, 0, 0.001f) << "at the rock's own depth, on the camera's plane";
}

TEST(TitleField, OnlyTheWordsExactlyAsWrittenShowTheLevelsOwnPicture) {
    // The accepted text is spelled "tittle", with a double t; the usual spelling is one of the
    // refused rows. Capitals and a trailing blank count too.
    struct Case {
        const char* typed;
        bool shows;
    } const cases[] = {
        {"the tittle of this stage", true},
        {"The tittle of this stage", false},
        {"the title of this stage", false},
        {"the tittle of this stage ", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ChapterTwoStage stage;
        auto* s = stage.world.createObject("Level")->addComponent<Logic155>();
        s->Answer = stage.world.createObject("Field", nullptr, true)->addComponent<eng::InputField>();
        eng::GameObject* picture = stage.world.createObject("Secret");
        // Hidden beforehand, so the picture can be active later only if the check showed it.
        picture->setActive(false);
        s->LevelChangeImage = picture;
        stage.frames(1);
        s->Answer->setText(c.typed);
        s->Check();
        EXPECT_EQ(picture->activeSelf(), c.shows);
        // Holds for right and wrong text alike: this check neither opens the overlay nor costs a
        // heart.
        EXPECT_FALSE(stage.overlay()) << "the frame hears nothing of this field";
        EXPECT_EQ(stage.health->Health, 5);
    }
}

// The three texts are set before the first frame, as in the other level builders here.
Logic176& counters(ChapterTwoStage& stage) {
    auto* s = stage.world.createObject("Level")->addComponent<Logic176>();
    s->Red = stage.world.createObject("Red")->addComponent<eng::Text>();
    s->Green = stage.world.createObject("Green")->addComponent<eng::Text>();
    s->Blue = stage.world.createObject("Blue")->addComponent<eng::Text>();
    stage.frames(1);
    return *s;
}

TEST(ThreeCounters, TheRedCounterJumpsOverFourAndSeven) {
    ChapterTwoStage stage;
    Logic176& s = counters(stage);
    std::vector<std::string> shown;
    // Twelve presses end at 14 because two values are passed over: the fourth press goes from 3 to
    // 5 and the sixth from 6 to 8. Only 4 and 7 themselves are skipped; 14 is shown.
    for (int i = 0; i < 12; ++i) {
        s.RedButton();
        shown.push_back(s.Red->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "5", "6", "8", "9", "10", "11", "12", "13", "14"}));
    s.GreenButton();
    s.GreenButton();
    EXPECT_EQ(s.Green->text, "2") << "green counts every press";
}

TEST(ThreeCounters, OnlyRedTwelveGreenThreeBlueFiveWin) {
    // These are presses, not the numbers shown. Ten red presses show 12 and win, while twelve show
    // 14 and lose; nine and eleven give the neighbours 11 and 13. The row 10, 5, 3 swaps green and
    // blue.
    struct Case {
        int redPresses, greenPresses, bluePresses;
        bool wins;
    } const cases[] = {
        {10, 3, 5, true},  {12, 3, 5, false}, {9, 3, 5, false}, {11, 3, 5, false},
        {10, 3, 4, false}, {10, 4, 5, false}, {10, 5, 3, false}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.redPresses << " red, " << c.greenPresses << " green, "
                                          << c.bluePresses << " blue");
        ChapterTwoStage stage;
        Logic176& s = counters(stage);
        for (int i = 0; i < c.redPresses; ++i) s.RedButton();
        for (int i = 0; i < c.greenPresses; ++i) s.GreenButton();
        for (int i = 0; i < c.bluePresses; ++i) s.BlueButton();
        s.Check();
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.health->Health, c.wins ? 5 : 4);
        EXPECT_TRUE(stage.overlay());
        // Also shows that green has no gap: four presses leave countG at 4.
        EXPECT_EQ(s.countG, c.greenPresses) << "the check leaves the counters";
    }
}

// Pointers into the stage's world, valid as long as the stage.
struct Grab {
    Logic174* script = nullptr;
    eng::GameObject* cake = nullptr;
};

// The script is never given the cake; it has to find it by the touch, which is what lets any
// grabbed object count. The box covers 1 to 3 on both axes.
Grab grabLevel(ChapterTwoStage& stage) {
    Grab g;
    g.script = stage.world.createObject("Level")->addComponent<Logic174>();
    g.script->text = stage.world.createObject("Count")->addComponent<eng::Text>();
    g.cake = stage.world.createObject("Cake");
    g.cake->transform().setPosition({2, 2, 0});
    g.cake->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    stage.frames(1);
    return g;
}

// A frame runs after the press and another after the release, so the script sees both. The finger
// doesn't move in between.
void touchAndLift(ChapterTwoStage& stage, eng::Vec2 at) {
    ChapterTwoStage::device().press(ChapterTwoStage::screenOf(at));
    stage.frames(1);
    ChapterTwoStage::device().release();
    stage.frames(1);
}

TEST(CountThenMove, ExactlyNineAndAnyGrabInEitherOrderWinASecondLater) {
    constexpr eng::Vec2 kOnCake{2, 2}, kOnNothing{-3, -3};
    // The presses are split around the touch to vary the order; only their sum matters. 4 + 5 wins
    // just as 9 + 0 does, while 8 and 10 miss on either side.
    struct Case {
        const char* what;
        int pressesBefore;
        eng::Vec2 touched;
        int pressesAfter;
        bool wins;
    } const cases[] = {
        {"nine, then the cake", 9, kOnCake, 0, true},
        {"the cake, then nine", 0, kOnCake, 9, true},
        {"four, the cake, five", 4, kOnCake, 5, true},
        {"ten, then the cake", 10, kOnCake, 0, false},
        {"nine, then a touch on nothing", 9, kOnNothing, 0, false},
        {"eight, then the cake", 8, kOnCake, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Grab g = grabLevel(stage);
        // No frame runs between the presses, so each call has to count by itself.
        for (int i = 0; i < c.pressesBefore; ++i) g.script->Press();
        touchAndLift(stage, c.touched);
        for (int i = 0; i < c.pressesAfter; ++i) g.script->Press();
        EXPECT_EQ(g.script->text->text, std::to_string(c.pressesBefore + c.pressesAfter));
        // In the rows that end with the touch, touchAndLift has already used up a little of the
        // second, so 0.9 s leaves room for that. The further 0.2 s then takes every row past the
        // full second.
        stage.seconds(0.9f);
        EXPECT_FALSE(stage.congratulated()) << "a second after the last step";
        stage.seconds(0.2f);
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.health->Health, 5) << "this level is never lost";
    }
}

TEST(CountThenMove, TheGrabbedObjectFollowsTheFingerAndAHundredFallsBackToNinetyNine) {
    ChapterTwoStage stage;
    Grab g = grabLevel(stage);
    // With no frame in between, the count runs past a hundred unhindered. The next frame brings
    // the counter back to 99, but the text is written by Press and so still says 120.
    for (int i = 0; i < 120; ++i) g.script->Press();
    auto& device = ChapterTwoStage::device();
    device.press(ChapterTwoStage::screenOf({2, 2}));
    stage.frames(1);
    EXPECT_EQ(g.script->counter, 99);
    EXPECT_EQ(g.script->text->text, "120") << "the text waits for the next press";
    // The cake's centre was under the finger when it was taken, so it must end exactly where the
    // finger does.
    device.moveTo(ChapterTwoStage::screenOf({-1, 0}));
    stage.frames(1);
    device.release();
    stage.frames(1);
    EXPECT_NEAR(g.cake->transform().position().x, -1, 0.01f);
    EXPECT_NEAR(g.cake->transform().position().y, 0, 0.01f);
    EXPECT_FALSE(g.script->isMoving);
}

} // namespace
} // namespace game
