/*
 * Checks a bottle that is turned by dragging a grip and a shake detector that listens only while
 * the bottle hangs upside down. In the KetchupBottle fixture the grip's drag events call
 * RotateBottle and ReturnToBase, and the detector's shake event calls CheckToWin. The table test
 * sets the angle directly, shakes the device and waits for the win. The drag test turns the bottle
 * through the grip and watches the detector follow the angle.
 */
#include "game/levels/chapter1/Level47.h"

#include "game/toolkit/Acceleratometer.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// A bottle above the screen centre, a grip over it that turns it while dragged, and the
// shake detector on the level object calling the win.
class KetchupBottle : public LevelStage<Level47> {
protected:
    KetchupBottle() {
        bottle = area("Bottle", {0, 200}, {100, 200});
        level->bottleRect = bottle;
        grip = freePiece("Grip", {0, 200});
        grip->OnDragEvents.add(&level->gameObject(), "Level47", "RotateBottle");
        grip->OnEndDragEvents.add(&level->gameObject(), "Level47", "ReturnToBase");
        level->dragger = grip;
        // The detector sits on the level's own object and is not handed over in a field as the
        // bottle and the grip are.
        detector = level->gameObject().addComponent<Acceleratometer>();
        detector->OnShake.add(&level->gameObject(), "Level47", "CheckToWin");
    }
    void turnBottleTo(float degrees) { bottle->setLocalEulerAngles({0, 0, degrees}); }
    // Read as a full turn: the drag test expects 240 here and not -120.
    float bottleAngle() const { return bottle->eulerAngles().z; }

    eng::RectTransform* bottle = nullptr;
    Dragger* grip = nullptr;
    Acceleratometer* detector = nullptr;
};

struct AngleCase {
    const char* name;
    float degrees;
    bool listens;
};

// Listening begins between 159.5 and 161 degrees and ends between 199 and 200.5, about 20 to
// either side of 180.
const AngleCase kAngleCases[] = {
    {"Upright", 0, false},
    {"OnItsSide", 90, false},
    {"JustShortOfTheLowerEdge", 159.5f, false},
    {"JustPastTheLowerEdge", 161, true},
    {"UpsideDown", 180, true},
    {"JustBeforeTheUpperEdge", 199, true},
    {"JustPastTheUpperEdge", 200.5f, false},
    {"OnItsOtherSide", 270, false},
};

class TurnedBottle : public KetchupBottle, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(TurnedBottle, TheShakeDetectorListensOnlyWhileTheBottleHangsUpsideDownAndItsShakeWinsFourSecondsLater) {
    const AngleCase& c = GetParam();
    play();
    turnBottleTo(c.degrees);
    // The level needs frames to see the new angle and switch the detector, so they have to pass
    // before the shake.
    scene.frames(2);
    EXPECT_EQ(detector->enabled(), c.listens);
    // The device is shaken in every case; outside the range the switched-off detector must miss
    // it.
    device().shake();
    scene.seconds(0.5f);
    EXPECT_EQ(detector->hasShaken(), c.listens);
    EXPECT_EQ(grip->gameObject().activeSelf(), !c.listens) << "the grip goes with the win";
    // Makes 3.9 seconds since the shake, and the next wait makes 4.2, which brackets the delay of
    // four.
    scene.seconds(3.4f);
    EXPECT_FALSE(won()) << "not before four seconds";
    scene.seconds(0.3f);
    EXPECT_EQ(won(), c.listens);
    EXPECT_FALSE(failed());
}

INSTANTIATE_TEST_SUITE_P(Level47, TurnedBottle, ::testing::ValuesIn(kAngleCases),
                         [](const ::testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

TEST_F(KetchupBottle, DraggingTurnsTheBottleByTheDragSpeedAndTheGripGoesBackToTheBottle) {
    level->rotaionSpeed = 12;
    play();
    const eng::Vec2 gripStart = anchoredOf(grip);
    // 12 degrees a second per pixel a frame: 300 px dragged in any direction turn it 60 degrees.
    struct Drag {
        eng::Vec2 by;
        float angleAfter;
        bool listens;
    };
    // Each drag is 300 px long, the slanted one too, as 180 and 240 are the sides of a 300 px
    // diagonal. So each adds 60 degrees the same way round, even when it goes back to the left.
    const Drag drags[] = {
        {{300, 0}, 60, false},
        {{0, -300}, 120, false},
        {{-180, -240}, 180, true},
        {{-300, 0}, 240, false},
    };
    for (const Drag& d : drags) {
        dragBy(grip, d.by);
        EXPECT_NEAR(bottleAngle(), d.angleAfter, 0.5f);
        EXPECT_EQ(anchoredOf(grip), gripStart) << "the grip is put back over the bottle";
        // The detector is read only after a further frame, which lets the level judge the angle
        // the drag has left.
        scene.frames(1);
        EXPECT_EQ(detector->enabled(), d.listens) << "at " << d.angleAfter << " degrees";
    }
    EXPECT_EQ(rectOf(*bottle).anchoredPosition, (eng::Vec2{0, 200})) << "the bottle turns in place";
}

} // namespace
} // namespace game::testing
