/*
 * Checks a level won by holding two ears at the same time, in either order, one second after both
 * are down. Each case replays its presses and releases with no time between them, then looks just
 * before and just after the second is up.
 */
#include "game/levels/chapter1/Level87.h"

#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct EarStep {
    bool right;  // which ear
    bool held;   // pressed (true) or released (false)
};

struct EarCase {
    const char* name;
    std::vector<EarStep> steps;
    bool won;
};

// Letting go after both were held does not take the win back. Presses that never overlap must not
// win, so a release has to clear that ear's state.
const EarCase kEarCases[] = {
    {"LeftThenRightWhileLeftHeld", {{false, true}, {true, true}}, true},
    {"RightThenLeftWhileRightHeld", {{true, true}, {false, true}}, true},
    {"BothHeldThenBothLetGo", {{false, true}, {true, true}, {true, false}, {false, false}}, true},
    {"OneAfterTheOtherWithAReleaseBetween", {{false, true}, {false, false}, {true, true}, {true, false}}, false},
    {"OneEarPressedTwice", {{false, true}, {false, false}, {false, true}}, false},
    {"OnlyReleases", {{false, false}, {true, false}}, false},
};

class BothEars : public ChapterOneLevel<Level87>, public ::testing::WithParamInterface<EarCase> {};

TEST_P(BothEars, WinsOneSecondAfterBothAreHeldAtOnce) {
    const EarCase& c = GetParam();
    start();
    for (const EarStep& step : c.steps) {
        if (step.right) level->RightEar(step.held);
        else level->LeftEar(step.held);
    }
    scene.seconds(0.9f);
    EXPECT_FALSE(won()) << "not before a second has passed";
    scene.seconds(0.2f);
    EXPECT_EQ(won(), c.won);
    EXPECT_FALSE(failed());
}

INSTANTIATE_TEST_SUITE_P(Level87, BothEars, ::testing::ValuesIn(kEarCases),
                         [](const ::testing::TestParamInfo<EarCase>& info) { return std::string(info.param.name); });

TEST(BothEarsOnce, HoldingThemAgainAfterTheWinDoesNotWinTwice) {
    ChapterOneScene scene;
    eng::GameObject* o = scene.world.createObject("Level87", &scene.levels[0]->transform().parent()->transform(), true);
    // Kept inactive until the level sits in the manager's first slot and start(0) opens it.
    o->setActive(false);
    auto* level = o->addComponent<Level87>();
    scene.manager->_levels[0] = level;
    scene.start(0);
    level->LeftEar(true);
    level->RightEar(true);
    // Both ears become held a second time while the first win is still waiting out its second.
    level->RightEar(false);
    level->RightEar(true);
    scene.seconds(1.2f);
    int completions = 0;
    // won() would look the same after one win or two, so the completion events are counted
    // instead.
    for (const std::string& name : scene.eventNames()) completions += name == "Level 1 Completed";
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace game::testing
