/*
 * Presses the answer buttons of several level scripts and checks the colours, hearts, overlay,
 * buzzes and win that follow. A test builds a stage, puts one script on an object and lets a frame
 * pass before it presses. Pressing selects the button first, which is how operations without a
 * button argument find the one to colour. Time moves only when a test steps frames or seconds, so
 * delays are checked just before and just after they end. Scripts that share a behaviour are run
 * through the same table of cases.
 */
#include "AnswerButtonStage.h"

#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/data/SceneList.h"
#include "game/levels/chapter2/Logic107.h"
#include "game/levels/chapter2/Logic114.h"
#include "game/levels/chapter2/Logic115.h"
#include "game/levels/chapter2/Logic118.h"
#include "game/levels/chapter2/Logic120.h"
#include "game/levels/chapter2/Logic122.h"
#include "game/levels/chapter2/Logic124.h"
#include "game/levels/chapter2/Logic135.h"
#include "game/levels/chapter2/Logic145.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::AnswerButtonStage;
using testing::sameColour;

const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kRed{1, 0, 0, 1};

// Steps one frame so that the script has started before the first press. The script belongs to the
// stage's world, so the reference must not outlive the stage. A script whose fields must be set
// before that frame is created by hand instead.
template <class Script>
Script& script(AnswerButtonStage& stage) {
    auto* s = stage.world.createObject("Level")->addComponent<Script>();
    stage.frames(1);
    return *s;
}

// --- one right answer ---------------------------------------------------------------

TEST(OneRightAnswer, TheRightAnswerTurnsGreenAndWinsASecondLater) {
    AnswerButtonStage stage;
    auto& level = script<Logic107>(stage);
    eng::Button* right = stage.answer("Right");
    stage.press(right, [&] { level.OnRightAnswer(); });
    EXPECT_TRUE(sameColour(AnswerButtonStage::labelOf(right), kGreen));
    EXPECT_TRUE(sameColour(AnswerButtonStage::imageOf(right), eng::Color::white())) << "the label, not the image";
    // The two waits add up to 1.1 seconds and so bracket the one-second delay.
    stage.seconds(0.9f);
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.2f);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_TRUE(stage.nextOpen());
    EXPECT_EQ(stage.health->Health, 5);
}

TEST(OneRightAnswer, AWrongAnswerIsAWholeWrongTryAndTurnsRed) {
    AnswerButtonStage stage;
    auto& level = script<Logic107>(stage);
    eng::Button* labelled = stage.answer("Labelled");
    eng::Button* bare = stage.answer("Bare", false);
    // The buzz count is static and runs on from one stage to the next, so only the difference from
    // here means anything.
    const int buzzes = AnswerButtonStage::buzzes();
    stage.press(labelled, [&] { level.OnWrongAnswer(); });
    stage.press(bare, [&] { level.OnWrongAnswer(); });
    EXPECT_TRUE(sameColour(AnswerButtonStage::labelOf(labelled), kRed));
    EXPECT_TRUE(sameColour(AnswerButtonStage::imageOf(bare), kRed)) << "no label: its own image";
    // Two wrong presses take two of the five hearts, one for each button.
    EXPECT_EQ(stage.health->Health, 3);
    EXPECT_TRUE(stage.overlay());
    EXPECT_EQ(AnswerButtonStage::buzzes() - buzzes, 2);
    stage.seconds(2);
    EXPECT_FALSE(stage.congratulated());
}

// At build index 21 the same script counts right answers, and the tenth wins.
TEST(OneRightAnswer, AtBuildIndexTwentyOneTenRightAnswersWin) {
    AnswerButtonStage stage;
    const auto plain = std::filesystem::path(TEST_FIXTURE_DIR) / "scenes" / "chapter2" / "Plain.json";
    std::vector<eng::SceneEntry> entries;
    // All entries load the same plain scene, since only the position in the list matters. The loop
    // includes the counting index itself, so "Scene21" stands at index 21 with 21 fillers before
    // it.
    for (int i = 0; i <= Logic107::kCountingSceneIndex; ++i) entries.push_back({"Scene" + std::to_string(i), plain});
    stage.world.setSceneList(eng::SceneList::fromEntries(std::move(entries)));
    // Loading a scene clears away the objects of the old one, and the stage still reads its frame
    // and health afterwards.
    stage.world.dontDestroyOnLoad(&stage.frame->gameObject());
    stage.world.dontDestroyOnLoad(&stage.health->gameObject());
    ASSERT_TRUE(stage.world.loadSceneNow("Scene21"));
    // The script is made only after the load, so that it belongs to the scene at index 21.
    auto& level = script<Logic107>(stage);
    eng::Button* right = stage.answer("Right");
    for (int i = 0; i < 9; ++i) stage.press(right, [&] { level.OnRightAnswer(); });
    // Longer than the one-second delay, so a win wrongly set off by the ninth press would show by
    // now.
    stage.seconds(2);
    EXPECT_FALSE(stage.congratulated()) << "nine are not enough";
    stage.press(right, [&] { level.OnRightAnswer(); });
    stage.seconds(0.9f);
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.2f);
    EXPECT_TRUE(stage.congratulated());
}

// --- against the clock --------------------------------------------------------------

struct ClockedLevel {
    // The pointers below lead into this stage's world and are valid only as long as it lives.
    AnswerButtonStage stage;
    Logic114* level = nullptr;
    eng::Image* bar = nullptr;
    eng::GameObject* cover = nullptr;
    std::vector<eng::Button*> rights;

    ClockedLevel() {
        eng::GameObject* barObject = stage.world.createObject("Bar", nullptr, true);
        bar = barObject->addComponent<eng::Image>();
        bar->rectTransform().setSize({100, 100});
        cover = stage.world.createObject("Cover");
        eng::GameObject* o = stage.world.createObject("Level");
        level = o->addComponent<Logic114>();
        level->image = bar;
        for (int i = 0; i < 6; ++i) rights.push_back(stage.answer("Right" + std::to_string(i)));
        stage.frames(1);
    }
    // The clock runs from this call and not from the construction, so a test can let time pass
    // first.
    void start() { level->Play(cover); }
    void right(int i) { stage.press(rights[i], [&] { level->O(rights[i]); }); }
    float barWidth() const { return bar->rectTransform().size().x; }
};

TEST(AgainstTheClock, TheBarWaitsFourSecondsThenShrinksToNothingAtFourteen) {
    ClockedLevel l;
    l.stage.seconds(5);
    EXPECT_FLOAT_EQ(l.barWidth(), 100) << "nothing runs before the start";
    l.start();
    EXPECT_FALSE(l.cover->activeSelf());
    l.stage.seconds(3.9f);
    EXPECT_FLOAT_EQ(l.barWidth(), 100);
    // Nine seconds in all: four of waiting and five of the ten that the bar takes to shrink, which
    // leaves half of its 100.
    l.stage.seconds(5.1f);
    EXPECT_NEAR(l.barWidth(), 50, 0.5f);
    EXPECT_EQ(l.stage.health->Health, 5);
    // The total is now 14.05 seconds, just past the end.
    l.stage.seconds(5.05f);
    EXPECT_FLOAT_EQ(l.barWidth(), 0);
    EXPECT_EQ(l.stage.health->Health, 4) << "the time ran out";
    EXPECT_TRUE(l.stage.overlay());
    l.stage.seconds(2);
    EXPECT_EQ(l.stage.health->Health, 4) << "once";
}

// Four answers are given at the start and the fifth at 12 or 15 seconds, on either side of the end
// at 14. In the late case the heart is already gone and the fifth answer no longer wins. Each case
// gets a level of its own, because a clock that has run out would spoil the next.
TEST(AgainstTheClock, FiveRightAnswersBeforeTheEndWinASecondLaterAndTooLateLoses) {
    struct Case {
        float fifthAt;
        bool wins;
    };
    for (Case c : {Case{12.f, true}, Case{15.f, false}}) {
        ClockedLevel l;
        l.start();
        for (int i = 0; i < 4; ++i) l.right(i);
        l.stage.seconds(c.fifthAt);
        l.right(4);
        l.stage.seconds(0.9f);
        EXPECT_FALSE(l.stage.congratulated()) << c.fifthAt;
        l.stage.seconds(0.2f);
        EXPECT_EQ(l.stage.congratulated(), c.wins) << c.fifthAt;
        EXPECT_EQ(l.stage.health->Health, c.wins ? 5 : 4) << c.fifthAt;
        EXPECT_TRUE(l.stage.overlay()) << c.fifthAt;
        if (c.wins) {
            // The win is in at about 13 seconds, so three more carry the test past 14, where a
            // clock still running would shrink the bar and take a heart.
            const float stoppedAt = l.barWidth();
            l.stage.seconds(3);
            EXPECT_FLOAT_EQ(l.barWidth(), stoppedAt) << "the bar stops once passed";
            EXPECT_EQ(l.stage.health->Health, 5);
        }
    }
}

TEST(AgainstTheClock, ARightAnswerCountsOnceAndAWrongOneCostsAHeartWithoutTheOverlay) {
    ClockedLevel l;
    l.start();
    l.right(0);
    EXPECT_FALSE(l.rights[0]->interactable());
    EXPECT_TRUE(sameColour(AnswerButtonStage::imageOf(l.rights[0]), kGreen));
    eng::Button* wrong = l.stage.answer("Wrong");
    const int buzzes = AnswerButtonStage::buzzes();
    l.stage.press(wrong, [&] { l.level->Q(); });
    EXPECT_TRUE(sameColour(AnswerButtonStage::imageOf(wrong), kRed));
    EXPECT_EQ(l.stage.health->Health, 4);
    EXPECT_EQ(AnswerButtonStage::buzzes() - buzzes, 1);
    EXPECT_FALSE(l.stage.overlay()) << "the player goes on";
    // The wrong press leaves the count at the single right answer.
    EXPECT_EQ(l.level->counter, 1);
}

// --- the button that wakes up -------------------------------------------------------

TEST(WakingButton, TheAnswerSleepsTenSecondsAndThenWinsTwoSecondsAfterItIsPressed) {
    AnswerButtonStage stage;
    eng::Button* answer = stage.answer("Answer");
    auto* anim = stage.world.createObject("Light")->addComponent<eng::Animator>();
    // The parameter starts false, so reading true later shows that Select() set it.
    anim->parameters.push_back({"Right", false});
    // Made by hand because script() would step a frame before the animator and the button could be
    // assigned.
    auto* level = stage.world.createObject("Level")->addComponent<Logic115>();
    level->anim = anim;
    level->button = answer;
    stage.frames(1);
    EXPECT_FALSE(answer->interactable());
    // The waits come to 9.9 and then 10.1 seconds, on either side of the wake-up.
    stage.seconds(9.9f);
    EXPECT_FALSE(answer->interactable());
    stage.seconds(0.2f);
    EXPECT_TRUE(answer->interactable());
    stage.press(answer, [&] { level->Select(); });
    EXPECT_TRUE(anim->GetBool("Right"));
    stage.seconds(1.9f);
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.2f);
    EXPECT_TRUE(stage.congratulated());
}

TEST(WakingButton, EveryOtherButtonIsAWrongTry) {
    AnswerButtonStage stage;
    auto& level = script<Logic115>(stage);
    level.Wrong();
    EXPECT_EQ(stage.health->Health, 4);
    EXPECT_TRUE(stage.overlay());
    EXPECT_FALSE(stage.congratulated());
}

// --- nine buttons in their order ----------------------------------------------------

struct NineButtons {
    AnswerButtonStage stage;
    std::vector<eng::Button*> buttons;
    // Empty until make() fills it, so make() must run before the first press(). It holds a
    // reference to the script, which lives in the stage above.
    std::function<void(int k, eng::Button*)> tap;  // k from 1 (First) to 9 (Ningth)

    // Fits scripts that have these nine operations, each taking the pressed button, so both twins
    // share the code.
    template <class Script>
    Script& make() {
        for (int k = 1; k <= 9; ++k) buttons.push_back(stage.answer("Button" + std::to_string(k)));
        Script& s = script<Script>(stage);
        tap = [&s](int k, eng::Button* b) {
            // The operations stand in tapping order and k counts from 1: press(3) runs Third with
            // buttons[2].
            void (Script::*ops[])(eng::Button*) = {&Script::First,  &Script::Second,  &Script::Third,
                                                   &Script::Fourth, &Script::Fifth,   &Script::Sixth,
                                                   &Script::Seventh, &Script::Eighth, &Script::Ningth};
            (s.*ops[k - 1])(b);
        };
        return s;
    }
    void press(int k) {
        stage.press(buttons[k - 1], [&] { tap(k, buttons[k - 1]); });
        // Lets a win that follows the tap appear before the results are read.
        stage.frames(1);
    }
};

struct OrderCase {
    const char* name;
    std::vector<int> taps;
    int counter;
    int health;
    bool overlay;
    int buzzes;
    bool wins;
};

// The counter comes in by reference because it is read only after the taps; a copy would still
// hold the value from before them.
void expectOrder(const OrderCase& c, NineButtons& nine, const int& counter) {
    const int buzzes = AnswerButtonStage::buzzes();
    for (int k : c.taps) nine.press(k);
    EXPECT_EQ(counter, c.counter) << c.name;
    EXPECT_EQ(nine.stage.health->Health, c.health) << c.name;
    EXPECT_EQ(nine.stage.overlay(), c.overlay) << c.name;
    EXPECT_EQ(AnswerButtonStage::buzzes() - buzzes, c.buzzes) << c.name;
    EXPECT_EQ(nine.stage.congratulated(), c.wins) << c.name;
}

// In {1, 3, 2, 3} the early 3 costs a heart and a buzz but leaves the counter at 1, so 2 and then
// 3 still count and it ends at 3.
TEST(NineInOrder, TheStricterTwinJudgesEveryTapOutOfOrderAsAWholeWrongTry) {
    const OrderCase cases[] = {
        {"in order", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 5, true, 0, true},
        {"third first", {3}, 0, 4, true, 1, false},
        {"a repeated press", {1, 2, 2}, 2, 4, true, 1, false},
        {"out of order, then on in order", {1, 3, 2, 3}, 3, 4, true, 1, false},
        {"nine taps, not all in order", {1, 2, 3, 4, 5, 6, 7, 9, 8}, 8, 4, true, 1, false},
    };
    for (const OrderCase& c : cases) {
        NineButtons nine;
        auto& level = nine.make<Logic122>();
        expectOrder(c, nine, level.counter);
        // pos goes up with every tap, right or wrong. In the last row it reaches 9 while the
        // counter stops at 8, and that does not win.
        EXPECT_EQ(level.pos, static_cast<int>(c.taps.size())) << c.name;
    }
}

// The last row is the same as the stricter twin's but wins here with the counter at 8, so the
// number of taps decides. The sound depends on where the mistake falls: {3} is silent, while {2}
// and {1, 1} buzz once. Each of these mistakes still costs a heart.
TEST(NineInOrder, TheMildTwinSparesTheSoundLaterOnAndWinsOnNineTapsOfAnyKind) {
    const OrderCase cases[] = {
        {"in order", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 5, true, 0, true},
        {"third first: heart and overlay, no sound", {3}, 0, 4, true, 0, false},
        {"second first: the whole signal", {2}, 0, 4, true, 1, false},
        {"first twice: the whole signal", {1, 1}, 1, 4, true, 1, false},
        {"nine taps, not all in order", {1, 2, 3, 4, 5, 6, 7, 9, 8}, 8, 4, true, 0, true},
    };
    for (const OrderCase& c : cases) {
        NineButtons nine;
        auto& level = nine.make<Logic118>();
        expectOrder(c, nine, level.counter);
    }
}

TEST(NineInOrder, AButtonTakenInOrderIsSwitchedOffAndAWrongOneStaysOn) {
    NineButtons nine;
    nine.make<Logic122>();
    nine.press(1);
    // The second tap should be button 2, so 5 is out of order and must stay pressable for its own
    // turn.
    nine.press(5);
    EXPECT_FALSE(nine.buttons[0]->interactable());
    EXPECT_TRUE(nine.buttons[4]->interactable());
}

// --- counted right answers ----------------------------------------------------------

struct CounterCase {
    const char* name;
    int target;
    bool coloursLabel;
    // Two steps, so that the table can be built before there is a stage: the outer call binds to
    // the script on a given stage, and the function it returns performs one press.
    std::function<std::function<void()>(AnswerButtonStage&)> right;
    std::function<std::function<void()>(AnswerButtonStage&)> wrong;
};

// Turns a script's operation into the two-step form of the table. The inner function keeps a plain
// pointer to the script, so it may be called only while the stage lives.
template <class Script>
std::function<std::function<void()>(AnswerButtonStage&)> op(void (Script::*fn)()) {
    return [fn](AnswerButtonStage& stage) {
        // A script already on the stage is used again, so operations bound to the same stage share
        // one count; otherwise a new one is made.
        Script* s = stage.world.template findObjectOfType<Script>(true);
        if (!s) s = &script<Script>(stage);
        return [s, fn] { (s->*fn)(); };
    };
}

// The scripts differ in their target and in what they colour: only 135 tints the label, the other
// two the image.
std::vector<CounterCase> counterCases() {
    return {
        {"120", 5, false, op(&Logic120::OnRight), op(&Logic120::OnWrong)},
        {"124", 5, false, op(&Logic124::OnRightAnswer), op(&Logic124::OnWrongAnswer)},
        {"135", 4, true, op(&Logic135::OnRightAnswer), op(&Logic135::OnWrongAnswer)},
    };
}

// One right answer pressed again and again counts every time, up to the level's target.
TEST(CountedAnswers, TheSameRightAnswerCountsAgainUntilTheTargetWins) {
    for (const CounterCase& c : counterCases()) {
        AnswerButtonStage stage;
        auto right = c.right(stage);
        eng::Button* answer = stage.answer("Right");
        // Starts at 1 and so stops one press short of the target: four presses for a target of 5,
        // three for 4.
        for (int i = 1; i < c.target; ++i) stage.press(answer, right);
        stage.frames(1);
        EXPECT_FALSE(stage.congratulated()) << c.name;
        // The button must stay on, since the same one is pressed again for the win.
        EXPECT_TRUE(answer->interactable()) << c.name;
        const eng::Color shown = c.coloursLabel ? AnswerButtonStage::labelOf(answer) : AnswerButtonStage::imageOf(answer);
        EXPECT_TRUE(sameColour(shown, kGreen)) << c.name;
        stage.press(answer, right);
        stage.frames(1);
        EXPECT_TRUE(stage.congratulated()) << c.name;
        EXPECT_EQ(stage.health->Health, 5) << c.name;
    }
}

TEST(CountedAnswers, AWrongAnswerIsAWholeWrongTryAndTurnsRed) {
    // A fresh stage for each script, so the hearts start from five each time.
    for (const CounterCase& c : counterCases()) {
        AnswerButtonStage stage;
        auto wrong = c.wrong(stage);
        eng::Button* answer = stage.answer("Wrong");
        const int buzzes = AnswerButtonStage::buzzes();
        stage.press(answer, wrong);
        const eng::Color shown = c.coloursLabel ? AnswerButtonStage::labelOf(answer) : AnswerButtonStage::imageOf(answer);
        EXPECT_TRUE(sameColour(shown, kRed)) << c.name;
        EXPECT_EQ(stage.health->Health, 4) << c.name;
        EXPECT_TRUE(stage.overlay()) << c.name;
        EXPECT_EQ(AnswerButtonStage::buzzes() - buzzes, 1) << c.name;
    }
}

TEST(CountedAnswers, TheSceneSetsTheColoursOfTheLevelThatOwnsThem) {
    AnswerButtonStage stage;
    auto& level = script<Logic124>(stage);
    // Far enough from pure green to matter: 0.6 against 1 is well beyond the 0.05 that sameColour
    // allows, so a fixed green would not pass.
    level.green = {0.2f, 0.6f, 0.4f, 1};
    eng::Button* answer = stage.answer("Right");
    stage.press(answer, [&] { level.OnRightAnswer(); });
    EXPECT_TRUE(sameColour(AnswerButtonStage::imageOf(answer), level.green));
}

// --- the nested dolls ---------------------------------------------------------------

struct Dolls {
    AnswerButtonStage stage;
    Logic145* level = nullptr;
    std::vector<eng::Animator*> dolls;

    Dolls() {
        level = stage.world.createObject("Level")->addComponent<Logic145>();
        for (int i = 0; i < 4; ++i) {
            auto* a = stage.world.createObject("Doll" + std::to_string(i))->addComponent<eng::Animator>();
            a->states.push_back({"Shut", 1, true});
            a->states.push_back({"Doll", 0.5f});
            dolls.push_back(a);
        }
        level->anim = dolls[0];
        level->anim1 = dolls[1];
        level->anim2 = dolls[2];
        level->anim3 = dolls[3];
        stage.frames(1);
    }
    // Two fingers on a level line through the screen's centre, from `from` to `to`
    // pixels apart in ten even steps.
    void fingers(float from, float to) {
        auto& device = AnswerButtonStage::device();
        device.fingerDown(0, {540 - from / 2, 960});
        device.fingerDown(1, {540 + from / 2, 960});
        // A frame with both fingers at rest lets the level see the starting distance, so that the
        // first step is measured from `from`.
        stage.frames(1);
        for (int i = 1; i <= 10; ++i) {
            // From 100 to 1000 each step adds 90: 190, 280 and so on up to 1000.
            const float apart = from + (to - from) * i / 10.f;
            device.fingerMove(0, {540 - apart / 2, 960});
            device.fingerMove(1, {540 + apart / 2, 960});
            stage.frames(1);
        }
        device.fingerUp(0);
        device.fingerUp(1);
        stage.frames(1);
    }
    // Asks the animators themselves, so a test can compare what is shown with the level's own
    // counter.
    int open() const {
        int n = 0;
        for (auto* d : dolls) n += d->isInState("Doll");
        return n;
    }
};

TEST(NestedDolls, EveryTwelveHundredPixelsOfSpreadOpenTheNextDoll) {
    Dolls d;
    d.fingers(100, 1000);  // 900 apart: not yet
    EXPECT_EQ(d.level->counter, 0);
    EXPECT_NEAR(d.level->position, 900, 1);
    d.fingers(100, 500);  // past 1200 after 8 of its 10 steps: the first doll opens
    EXPECT_EQ(d.level->counter, 1);
    EXPECT_TRUE(d.dolls[0]->isInState("Doll"));
    EXPECT_EQ(d.open(), 1);
    // Steps of 40 take 900 to 1220 at the eighth, which opens the doll. The 20 too many are
    // dropped, and the last two steps make 80 rather than 100.
    EXPECT_NEAR(d.level->position, 80, 1) << "the gathering starts again from nothing";
}

TEST(NestedDolls, PinchingTheFingersTogetherGathersNothing) {
    Dolls d;
    // Together the two pinches close 1800 pixels, enough for a doll if closing counted like
    // spreading.
    d.fingers(1000, 100);
    d.fingers(1000, 100);
    EXPECT_FLOAT_EQ(d.level->position, 0);
    EXPECT_EQ(d.level->counter, 0);
}

TEST(NestedDolls, TheRightAnswerWinsOnlyWithAllFourDollsOpen) {
    Dolls d;
    eng::Button* right = d.stage.answer("Right");
    // Thirteen steps make only 1170 and the fourteenth 1260, so the third doll opens at step 42
    // and the last eight steps gather 720, too little for the fourth.
    for (int i = 0; i < 5; ++i) d.fingers(100, 1000);  // 50 steps of 90 pixels; a doll takes 14
    EXPECT_EQ(d.level->counter, 3);
    d.stage.press(right, [&] { d.level->OnRight(); });
    EXPECT_EQ(d.stage.health->Health, 4) << "three open is a wrong try";
    EXPECT_TRUE(sameColour(AnswerButtonStage::labelOf(right), kRed));
    EXPECT_FALSE(d.stage.congratulated());

    // The fourth doll needs only six of these 70 steps; the other 64 would open four more if the
    // counter did not stop.
    for (int i = 0; i < 7; ++i) d.fingers(100, 1000);  // on far past the fourth doll
    EXPECT_EQ(d.level->counter, 4) << "the last doll stays the last";
    EXPECT_EQ(d.open(), 4);
    // The same button is pressed again: an early wrong try costs its heart but does not close the
    // way to the win, and the red turns to green.
    d.stage.press(right, [&] { d.level->OnRight(); });
    EXPECT_TRUE(sameColour(AnswerButtonStage::labelOf(right), kGreen));
    EXPECT_TRUE(d.stage.congratulated());
    EXPECT_EQ(d.stage.health->Health, 4);
}

TEST(NestedDolls, AWrongAnswerIsAWrongTryWhateverIsOpen) {
    Dolls d;
    eng::Button* wrong = d.stage.answer("Wrong");
    d.stage.press(wrong, [&] { d.level->OnWrong(); });
    EXPECT_EQ(d.stage.health->Health, 4);
    EXPECT_TRUE(d.stage.overlay());
    EXPECT_TRUE(sameColour(AnswerButtonStage::labelOf(wrong), kRed));
}

} // namespace
} // namespace game
