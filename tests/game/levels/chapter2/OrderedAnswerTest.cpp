/*
 * Covers levels that are answered by pressing buttons: those that want a fixed order, one that
 * takes any three, and two whose screens slide on. For the ordered ones, make creates the script
 * and files its methods by name, press binds a name to a new button and presses it, and counterOf
 * reads how far the sequence has come. One table of press sequences can so serve six different
 * scripts. The remaining tests use the stage directly.
 */
#include "AnswerButtonStage.h"

#include "engine/ui/Scrollbar.h"
#include "game/levels/chapter2/Logic178.h"
#include "game/levels/chapter2/Logic179.h"
#include "game/levels/chapter2/Logic190.h"
#include "game/levels/chapter2/Logic192.h"
#include "game/levels/chapter2/Logic196.h"
#include "game/levels/chapter2/Logic197.h"
#include "game/levels/chapter2/Logic200.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::AnswerButtonStage;

// A level script with its answer operations by name, each bound to a button of its own
// (level 179 gets one button per press, as its scene has one per question).
struct OrderedLevel {
    AnswerButtonStage stage;
    std::function<int()> counter;
    // The operations point into a script that lives in this stage's world, so they can be called
    // only as long as this level exists.
    std::map<std::string, std::function<void()>> ops;

    template <class Script>
    Script& make(std::map<std::string, void (Script::*)()> operations) {
        // The frame after creating the script lets it start before the first press arrives.
        auto* s = stage.world.createObject("Level")->addComponent<Script>();
        stage.frames(1);
        // The script pointer and the method are copied into the lambda, because the map they are
        // read from is gone when make returns.
        for (auto& [name, fn] : operations) ops[name] = [s, fn] { (s->*fn)(); };
        return *s;
    }
    // Each press gets a new button, named by the operation and a running number, such as "Moon1"
    // and then "Sun2". A button switched off by an earlier press therefore never stands in the way
    // of a later one. The button is returned so that a test can look at its state. A name that
    // make did not file throws in at().
    eng::Button* press(const std::string& op) {
        eng::Button* b = stage.answer(op + std::to_string(++presses_));
        stage.press(b, ops.at(op));
        stage.frames(1);
        return b;
    }

private:
    int presses_ = 0;
};

// The counter and the health are those expected after the whole sequence; the health starts at 5.
struct OrderCase {
    const char* level;
    std::vector<std::string> presses;
    int counter;
    int health;
    bool wins;
};

// The names on the left are the ones the case table uses. The function returns nothing because
// FAIL() can only be used in a void function.
void make(OrderedLevel& l, const std::string& level) {
    if (level == "178")
        l.make<Logic178>({{"BeachBall", &Logic178::BeachBall}, {"TennisBall", &Logic178::TennisBall},
                          {"BasketBall", &Logic178::BasketBall}, {"BowlingBall", &Logic178::BowlingBall}});
    else if (level == "190")
        l.make<Logic190>({{"Moon", &Logic190::Moon}, {"Earth", &Logic190::Earth}, {"Sun", &Logic190::Sun},
                          {"Universe", &Logic190::Universe}});
    else if (level == "197")
        l.make<Logic197>({{"First", &Logic197::First}, {"Second", &Logic197::Second}, {"Third", &Logic197::Third},
                          {"Fourth", &Logic197::Fourth}, {"Fifth", &Logic197::Fifth}});
    else if (level == "192")
        l.make<Logic192>({{"One", &Logic192::One}, {"Two", &Logic192::Two}, {"Three", &Logic192::Three},
                          {"Four", &Logic192::Four}, {"Five", &Logic192::Five}, {"Six", &Logic192::Six}});
    else if (level == "179")
        l.make<Logic179>({{"True", &Logic179::True}, {"False", &Logic179::False}});
    else if (level == "196")
        l.make<Logic196>({{"One", &Logic196::One}, {"Two", &Logic196::Two}, {"Three", &Logic196::Three},
                          {"Five", &Logic196::Five}, {"Seven", &Logic196::Seven}, {"Eight", &Logic196::Eight},
                          {"Nine", &Logic196::Nine}});
    else
        FAIL() << level;
}

// The script is looked up in the world and used without a null check, so make must have run with
// the same level name. Any name not listed is taken for 196.
int counterOf(AnswerButtonStage& stage, const std::string& level) {
    auto& w = stage.world;
    if (level == "178") return w.findObjectOfType<Logic178>()->counter;
    if (level == "190") return w.findObjectOfType<Logic190>()->counter;
    if (level == "197") return w.findObjectOfType<Logic197>()->counter;
    if (level == "192") return w.findObjectOfType<Logic192>()->counter;
    if (level == "179") return w.findObjectOfType<Logic179>()->counter;
    return w.findObjectOfType<Logic196>()->counter;
}

TEST(OrderedAnswers, EachLevelTakesItsSequenceAndAPressOutOfOrderOnlyCostsATry) {
    // A wrong press takes a heart but keeps the progress. In the second case BeachBall brings the
    // counter to 1, BasketBall comes too early and leaves health 4, then TennisBall, BasketBall
    // and BowlingBall lead to 4 and the win. For 197, Third and Fifth are both out of order, so
    // two right presses remain and health is 3.
    const OrderCase cases[] = {
        {"178", {"BeachBall", "TennisBall", "BasketBall", "BowlingBall"}, 4, 5, true},
        {"178", {"BeachBall", "BasketBall", "TennisBall", "BasketBall", "BowlingBall"}, 4, 4, true},
        {"190", {"Earth"}, 0, 4, false},
        {"190", {"Moon", "Earth", "Sun", "Universe"}, 4, 5, true},
        {"197", {"First", "Second", "Third", "Fourth", "Fifth"}, 5, 5, true},
        {"197", {"First", "Third", "Second", "Fifth"}, 2, 3, false},
        {"192", {"One", "Two", "Three", "Four", "Five", "Six"}, 6, 5, true},
        {"192", {"Six", "One", "Two", "Three", "Four", "Five"}, 5, 4, false},
        {"179", {"True", "False", "False", "True", "True", "False"}, 6, 5, true},
        {"179", {"False"}, 0, 4, false},
        {"179", {"True", "False", "True"}, 2, 4, false},
        {"196", {"One", "Two", "Three", "Five", "Seven", "Eight"}, 6, 5, false},
        {"196", {"One", "Two", "Three", "Five", "Seven", "Eight", "Nine"}, 7, 5, true},
        {"196", {"One", "Two", "Three", "Seven"}, 3, 4, false},
    };
    for (const OrderCase& c : cases) {
        // A new level for every case keeps the counter, the health and the overlay of one sequence
        // out of the next.
        OrderedLevel l;
        make(l, c.level);
        std::string seen;
        for (const std::string& p : c.presses) {
            l.press(p);
            seen += p + " ";
        }
        l.stage.frames(3);  // level 179 judges in the physics step
        EXPECT_EQ(counterOf(l.stage, c.level), c.counter) << c.level << ": " << seen;
        EXPECT_EQ(l.stage.health->Health, c.health) << c.level << ": " << seen;
        EXPECT_EQ(l.stage.congratulated(), c.wins) << c.level << ": " << seen;
        // The overlay opens on a win or a mistake. Six right presses in 196 bring neither, as that
        // level needs seven, so there it must stay closed.
        EXPECT_EQ(l.stage.overlay(), c.wins || c.health < 5) << c.level << ": " << seen;
    }
}

TEST(OrderedAnswers, ARightPressSwitchesItsButtonOffAndAWrongOneLeavesItOn) {
    OrderedLevel l;
    make(l, "190");
    eng::Button* moon = l.press("Moon");
    // After the Moon the Earth is due, so the Sun is out of order here and its button must stay
    // usable.
    eng::Button* sun = l.press("Sun");
    EXPECT_FALSE(moon->interactable()) << "the Moon cannot be pressed twice";
    EXPECT_TRUE(sun->interactable());
}

// --- the last level: any three ------------------------------------------------------

TEST(AnyThree, ThreeDifferentButtonsWinInAnyOrderAndNoneCountsTwice) {
    AnswerButtonStage stage;
    auto* level = stage.world.createObject("Level")->addComponent<Logic200>();
    stage.frames(1);
    eng::Button* a = stage.answer("A");
    eng::Button* b = stage.answer("B");
    eng::Button* c = stage.answer("C");
    // All three buttons call the same operation, which takes no argument. They are pressed as c,
    // a, b, so the order in which they were made cannot matter.
    stage.press(c, [&] { level->OnCounter(); });
    stage.press(a, [&] { level->OnCounter(); });
    // Two presses have been counted: their buttons are off, the third is still on, and there is no
    // win yet.
    stage.frames(1);
    EXPECT_FALSE(a->interactable());
    EXPECT_FALSE(c->interactable());
    EXPECT_TRUE(b->interactable());
    EXPECT_FALSE(stage.congratulated());
    stage.press(b, [&] { level->OnCounter(); });
    stage.frames(1);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_EQ(stage.health->Health, 5);
}

// --- sliding screens ----------------------------------------------------------------

TEST(SlidingScreens, TheScreensSlideLeftAtFiveUnitsASecondOnlyOnceAsked) {
    AnswerButtonStage stage;
    eng::GameObject* screens = stage.world.createObject("Screens");
    screens->transform().setPosition({8.8f, 1.5f, 0});
    auto* level = stage.world.createObject("Level")->addComponent<Logic196>();
    level->Parent = screens;
    // A second without a request must leave the screens where they are.
    stage.seconds(1);
    EXPECT_FLOAT_EQ(screens->transform().position().x, 8.8f);
    level->NectScreen();
    stage.seconds(1);
    // 8.8 - 5 * 1 = 3.8. The tolerance of 0.1 leaves room for one frame more or less, which is 5 /
    // 60 or about 0.08.
    EXPECT_NEAR(screens->transform().position().x, 3.8f, 0.1f);
    EXPECT_FLOAT_EQ(screens->transform().position().y, 1.5f);
    // Two more seconds would carry the screens to about -6.2, so resting at -2 shows that the
    // slide has an end.
    stage.seconds(2);
    EXPECT_FLOAT_EQ(screens->transform().position().x, -2.f) << "and stays there";
}

TEST(SlidingScreens, TheScrolledViewMovesOnToItsLastScreenOnlyOnceAsked) {
    AnswerButtonStage stage;
    auto* bar = stage.world.createObject("Scrollbar", nullptr, true)->addComponent<eng::Scrollbar>();
    auto* level = stage.world.createObject("Level")->addComponent<Logic179>();
    level->scrollbar = bar;
    stage.seconds(1);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    level->NextScreen();
    stage.seconds(1);
    // Fifty physics steps in that second, each moving by half a frame's smoothed 1/60 s.
    EXPECT_NEAR(bar->value(), 50 * 0.5f / 60, 0.01f);
    // At about 0.42 a second, three seconds would give 1.25; the bar must stop at 1, its end.
    stage.seconds(2);
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

} // namespace
} // namespace game
