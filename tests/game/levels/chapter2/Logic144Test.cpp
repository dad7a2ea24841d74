/*
 * Works a puzzle of four switches, three lamps and a loose bulb. The lamps respond to the switches
 * in a muddled way that has no part in the win, which needs two things: the bulb pulled out past a
 * side and the first switch left on. They may come in either order, and the congratulations follow
 * a second after the later one. Each row of a table gets its own scene, since switches and bulb
 * keep their state.
 */
#include "DragLevelStage.h"

#include "engine/ui/Toggle.h"
#include "game/levels/chapter2/Logic144.h"

#include <array>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::DragLevelStage;

struct Lamps {
    Lamps() {
        for (int i = 0; i < 3; ++i) {
            lamps[i] = stage.thing("Lamp", {-3, 3.f + i}, 0)->addComponent<eng::Toggle>();
            lamps[i]->setIsOn(false);
        }
        const char* names[] = {"Switch", "Switch (1)", "Switch (2)", "Switch (3)"};
        // The script is handed the lamps and the bulb but not the switches; these exist only as
        // objects with these names.
        for (int i = 0; i < 4; ++i) switches[i] = stage.thing(names[i], {-1.5f + i, -3}, 0.3f);
        bulb = stage.thing("Bulb", {0, 1}, 0.6f);
        logic = stage.script<Logic144>([&](Logic144& l) {
            l.bulb1 = lamps[0];
            l.bulb2 = lamps[1];
            l.bulb3 = lamps[2];
            l.Bulb = bulb;
        });
    }
    void tap(int i) {
        stage.press(DragLevelStage::at(*switches[i]));
        stage.release();
    }
    // Gives the lamps as a string in the order bulb1, bulb2, bulb3, so "100" means only the first
    // is lit.
    std::string lit() const {
        std::string s;
        for (auto* l : lamps) s += l->isOn() ? '1' : '0';
        return s;
    }

    DragLevelStage stage;
    std::array<eng::Toggle*, 3> lamps{};
    std::array<eng::GameObject*, 4> switches{};
    eng::GameObject* bulb;
    Logic144* logic;
};

TEST(Level144, EachSwitchFlipsAndLightsTheLampsItsOwnMuddledWay) {
    struct Case {
        std::vector<int> taps;  // 0 is "Switch", 1 to 3 "Switch (1)" to "Switch (3)"
        const char* lit;
    };
    // The result depends on the lamps already lit, not just on the number of taps. Switch 1 gives
    // "100" and switch 2 after it "010", so the second also puts out the first lamp; switch 0 then
    // 3 goes from "110" to "100".
    const Case cases[] = {
        {{0}, "110"},    {{0, 0}, "000"},       {{1}, "100"},    {{2}, "010"},
        {{3}, "100"},    {{1, 2}, "010"},       {{2, 3}, "100"}, {{0, 3}, "100"},
        {{3, 3}, "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.taps));
        Lamps level;
        for (int t : c.taps) level.tap(t);
        EXPECT_EQ(level.lit(), c.lit);
    }
    Lamps level;
    level.tap(2);
    EXPECT_NEAR(level.switches[2]->transform().eulerAngles().z, 180, 1e-3f) << "the switch turns half a turn";
}

TEST(Level144, TheBulbPulledPastEitherSideSlidesAwayAndThenWithTheSwitchOnWinsASecondLater) {
    struct Case {
        float x;
        bool out;
    };
    // The edge lies between 2.0 and 2.4 on both sides.
    const Case cases[] = {{2.0f, false}, {2.4f, true}, {-2.0f, false}, {-2.4f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Lamps level;
        level.stage.dragSmoothly({0, 1}, {c.x, 1});
        // The bulb is let go by now; bulbDropped is read after two frames without a finger.
        level.stage.frames(2);
        EXPECT_EQ(level.logic->bulbDropped(), c.out);
        // The second starts with this tap, as the bulb is already out: 0.9 s is too early, 1.1 s
        // is enough.
        level.tap(0);
        level.stage.seconds(0.9f);
        EXPECT_FALSE(level.stage.congratulated());
        level.stage.seconds(0.2f);
        EXPECT_EQ(level.stage.congratulated(), c.out);
    }
}

TEST(Level144, SwitchFirstThenBulbWinsTooButTheSwitchTwiceIsOffAgain) {
    {
        Lamps level;
        level.tap(0);
        level.stage.dragSmoothly({0, 1}, {2.5f, 1});
        level.stage.seconds(1.1f);
        EXPECT_TRUE(level.stage.congratulated());
    }
    Lamps level;
    level.tap(0);
    // The second tap turns the switch off again, so the bulb alone must not win, even after two
    // seconds.
    level.tap(0);
    level.stage.dragSmoothly({0, 1}, {2.5f, 1});
    level.stage.seconds(2);
    EXPECT_FALSE(level.stage.congratulated());
    level.stage.dragSmoothly({-1, 1}, {0, 1});  // once out, the bulb cannot be grabbed back
    EXPECT_GT(DragLevelStage::at(*level.bulb).x, 2.5f);
}

} // namespace
} // namespace game
