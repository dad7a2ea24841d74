/*
 * Plays two-finger gestures on a simulated device and follows them through the zoom reporter to
 * the board's height, then asks the level to judge that height. CheckToWin only picks one of two
 * flights on the arrow; the flight's completion event wins or fails the level after a further
 * delay. The parameterised test covers the whole path, while the last test sets the scale by hand
 * to probe the limit itself.
 */
#include "game/levels/chapter1/Level53.h"

#include "engine/anim/TweenAnimation.h"
#include "game/toolkit/ZoomInZoomOut.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// A board stretched by a two-finger zoom reporter, and an arrow with a "win" and a "fail"
// flight whose ends win or fail the level, as the scene binds them.
class StretchedBoard : public LevelStage<Level53> {
protected:
    StretchedBoard() {
        board = area("Board", {300, -200}, {100, 300});
        level->board = board;
        arrowObject = element("Arrow", {-300, 200});
        level->arrow = &rectOf(*arrowObject->getComponent<eng::Image>());
        winFlight = flight("win", {250, 200});
        // The flight takes 0.4 s and the handler gets 0.5, so the verdict falls about 0.9 s after
        // the check. The stretch test looks on both sides of that moment, at about 0.5 s and 1.1
        // s.
        winFlight->onComplete.add(&level->gameObject(), "Level", "WaitAndWin", 0.5f);
        failFlight = flight("fail", {900, 200});
        failFlight->onComplete.add(&level->gameObject(), "Level", "WaitAndFail", 0.5f);
        zoom = element("Zoom", {0, 0})->addComponent<ZoomInZoomOut>();
        zoom->zoomModifierSpeed = 0.01f;
        zoom->OnZoomEvents.add(&level->gameObject(), "Level53", "ScaleBoard");
        level->zoomScript = zoom;
    }
    eng::TweenAnimation* flight(const std::string& id, eng::Vec2 to) {
        auto* t = arrowObject->addComponent<eng::TweenAnimation>();
        // Both flights sit on the same arrow object, so the id is what tells them apart.
        t->id = id;
        t->kind = eng::TweenKind::AnchoredMove;
        t->to = eng::TweenValue::of(eng::Vec3{to.x, to.y, 0});
        t->duration = 0.4f;
        // Without this both flights would set off at the start of play instead of waiting for the
        // check.
        t->autoPlay = false;
        return t;
    }
    // Two fingers on a line through the screen centre go from one distance apart to
    // another in even steps, then lift.
    void twoFingers(float fromApart, float toApart, int steps) {
        // Finger 0 is on the left and finger 1 on the right, each half the distance from the
        // centre: 200 apart puts them at -100 and +100.
        auto at = [](float apart, int finger) { return kScreenCentre + eng::Vec2{finger == 0 ? -apart / 2 : apart / 2, 0}; };
        device().fingerDown(0, at(fromApart, 0));
        device().fingerDown(1, at(fromApart, 1));
        // One frame passes with both fingers resting, so the starting distance is seen before the
        // first move changes it.
        scene.frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Computed from the start each time, so the last step lands exactly on toApart. Going
            // from 200 to 500 in 12 steps adds 25 per frame.
            const float apart = fromApart + (toApart - fromApart) * static_cast<float>(i) / static_cast<float>(steps);
            device().fingerMove(0, at(apart, 0));
            device().fingerMove(1, at(apart, 1));
            scene.frames(1);
        }
        device().fingerUp(0);
        device().fingerUp(1);
        scene.frames(1);
    }
    eng::Vec3 boardScale() const { return board->localScale(); }

    eng::RectTransform* board = nullptr;
    eng::GameObject* arrowObject = nullptr;
    eng::TweenAnimation* winFlight = nullptr;
    eng::TweenAnimation* failFlight = nullptr;
    ZoomInZoomOut* zoom = nullptr;
};

struct StretchCase {
    const char* name;
    float fromApart, toApart;
    float scaleAfter;  // 1 + the fingers' relative movement / 600 with these speeds
    bool hits;
};

// The rows lie on both sides of the required scale of 1.8. Spreading from 200 to 500 gives 1 + 300
// / 600 = 1.5, a miss; 200 to 690 gives 1 + 490 / 600 = 1.8167, a hit. Pinching over the same 490
// must stretch the board just as much, not shrink it.
const StretchCase kStretchCases[] = {
    {"HeldStill", 300, 300, 1, false},
    {"SpreadALittle", 200, 500, 1.5f, false},
    {"SpreadEnough", 200, 690, 1.8167f, true},
    {"PinchedAsMuch", 690, 200, 1.8167f, true},
    {"SpreadFar", 100, 900, 2.3333f, true},
};

class Stretch : public StretchedBoard, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(Stretch, AnyTwoFingerMotionStretchesTheBoardUpwardsAndCheckFliesTheArrowIntoItOrOverIt) {
    const StretchCase& c = GetParam();
    play();
    twoFingers(c.fromApart, c.toApart, 12);
    EXPECT_NEAR(boardScale().y, c.scaleAfter, 0.01f);
    EXPECT_EQ(boardScale().x, 1);
    EXPECT_EQ(boardScale().z, 1);
    level->CheckToWin();
    scene.frames(1);
    EXPECT_EQ(winFlight->isPlaying(), c.hits);
    EXPECT_EQ(failFlight->isPlaying(), !c.hits);
    scene.seconds(0.5f);
    EXPECT_FALSE(won() || failed()) << "the flight's end decides, through the scene";
    scene.seconds(0.6f);
    EXPECT_EQ(won(), c.hits);
    EXPECT_EQ(failed(), !c.hits);
}

INSTANTIATE_TEST_SUITE_P(Level53, Stretch, ::testing::ValuesIn(kStretchCases),
                         [](const ::testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

TEST_F(StretchedBoard, OneFingerStretchesNothingAndTheRequiredScaleItselfIsEnough) {
    play();
    drag(kScreenCentre, {{100, 0}, {300, 100}, {-200, 50}});
    EXPECT_EQ(boardScale().y, 1) << "one finger is no zoom";
    // Setting the scale directly avoids the rounding of a gesture, so 1.79 and 1.8 can be told
    // apart.
    board->setLocalScale({1, 1.79f, 1});
    level->CheckToWin();
    scene.frames(1);
    EXPECT_TRUE(failFlight->isPlaying()) << "just short";
    // Both flights move the same arrow, so the failed one is taken back before the other is
    // started.
    failFlight->Rewind();
    board->setLocalScale({1, 1.8f, 1});
    level->CheckToWin();
    scene.frames(1);
    EXPECT_TRUE(winFlight->isPlaying()) << "exactly the scale asked";
}

} // namespace
} // namespace game::testing
