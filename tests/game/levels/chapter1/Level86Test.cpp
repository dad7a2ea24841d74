/*
 * Checks a level where two side handles turn a picture, and letting go near a quarter turn wins
 * half a second later. A handle names itself to Moving on each drag event and calls CheckToWin
 * when released, so the turn builds up during a drag and is judged at its end. Tests either drag
 * for real or set a handle's speed and direction and call Moving themselves.
 */
#include "game/levels/chapter1/Level86.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// A 300 x 150 picture in the middle, a handle on each side of it that only moves up and
// down; both handles turn the picture as they are dragged and judge it when let go.
class TwoHandles : public LevelStage<Level86> {
protected:
    static constexpr eng::Vec2 kRightStart{300, 0};
    static constexpr eng::Vec2 kLeftStart{-300, 0};

    TwoHandles() {
        level->mainImg = area("Picture", {0, 0}, {300, 150});
        right = handle("RightHandle", kRightStart);
        left = handle("LeftHandle", kLeftStart);
        level->dragger = right;
        level->dragger2 = left;
    }
    Dragger* handle(const std::string& name, eng::Vec2 at) {
        Dragger* d = freePiece(name, at);
        d->fixedX = true;
        // The two sides turn the picture opposite ways for the same movement, so the event has to
        // carry which handle was dragged.
        d->OnDragEvents.add(&level->gameObject(), "Level86", "Moving", eng::Argument{eng::Ref<eng::GameObject>(&d->gameObject())});
        d->OnEndDragEvents.add(&level->gameObject(), "Level86", "CheckToWin");
        return d;
    }
    float angle() const { return level->mainImg->eulerAngles().z; }
    void turnTo(float degrees) { level->mainImg->setLocalEulerAngles({0, 0, degrees}); }

    Dragger* right = nullptr;
    Dragger* left = nullptr;
};

struct TurnCase {
    const char* name;
    bool rightHandle;
    float deltaMag;
    int yAxisDirection;
    float turned;  // degrees, anticlockwise
};

TEST_F(TwoHandles, EachHandleTurnsThePictureByItsDragSpeedAndDirection) {
    // The turn is twice deltaMag times the direction, with the sign reversed for the left handle:
    // 7.5 upwards on the left gives -15.
    const TurnCase cases[] = {
        {"right handle up", true, 10, 1, 20},     {"right handle down", true, 10, -1, -20},
        {"left handle down", false, 10, -1, 20},  {"left handle up", false, 7.5f, 1, -15},
        {"standing still", true, 0, 1, 0},
    };
    play();
    for (const TurnCase& c : cases) {
        // From 180 a turn of 20 either way stays clear of the wrap at 0, where -20 would read as
        // 340.
        turnTo(180);
        Dragger* d = c.rightHandle ? right : left;
        d->deltaMag = c.deltaMag;
        d->yAxisDirection = c.yAxisDirection;
        level->Moving(d);
        EXPECT_NEAR(angle(), 180 + c.turned, 0.01f) << c.name;
    }
    turnTo(0);
    level->Moving(nullptr);
    Dragger* stranger = freePiece("Stranger", {0, 300});
    // A speed that would turn the picture by 20 degrees if this handle were accepted.
    stranger->deltaMag = 10;
    stranger->yAxisDirection = 1;
    level->Moving(stranger);
    EXPECT_NEAR(angle(), 0, 0.01f) << "only the level's two handles turn it";
}

struct ReleaseCase {
    float angle;
    bool wins;
};

TEST_F(TwoHandles, LettingGoWinsHalfASecondLaterOnlyWithinTwentyDegreesOfAQuarterTurn) {
    // Both limits, 70 and 110, still count. 270 stands the picture on its other end and does not.
    const ReleaseCase cases[] = {{90, true}, {70, true}, {110, true}, {69.5f, false}, {115, false},
                                 {0, false}, {270, false}, {180, false}};
    for (const ReleaseCase& c : cases) EXPECT_EQ(Level86::upright(c.angle), c.wins) << c.angle;
}

TEST_F(TwoHandles, DraggingTheRightHandleUpAQuarterTurnStandsThePictureUpAndWins) {
    play();
    dragBy(right, {0, 45});  // two degrees a point
    EXPECT_NEAR(angle(), 90, 0.5f);
    EXPECT_EQ(anchoredOf(right), kRightStart) << "the handle springs back";
    scene.seconds(0.4f);
    EXPECT_FALSE(won());
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
}

TEST_F(TwoHandles, TooFarOrTheWrongWayTheHandlesComeBackAndNothingHappens) {
    play();
    // The handle springs back but the picture keeps its turn, so the next drag carries on from
    // 116.
    dragBy(right, {0, 58});  // 116 degrees
    EXPECT_NEAR(angle(), 116, 0.5f);
    dragBy(right, {0, -100});  // back past 0 to -84, that is 276
    EXPECT_NEAR(angle(), 276, 0.5f);
    EXPECT_EQ(anchoredOf(right), kRightStart);
    EXPECT_EQ(anchoredOf(left), kLeftStart);
    scene.seconds(1);
    EXPECT_FALSE(won());
    turnTo(100);  // the picture stood up some other way: judged at the next release
    // Left handle up is clockwise: 100 - 2 * 12 = 76, above the limit of 70.
    dragBy(left, {0, 12});  // turns it back a little, still upright
    scene.seconds(0.6f);
    EXPECT_TRUE(won());
    EXPECT_FALSE(failed());
}

} // namespace
} // namespace game::testing
