/*
 * Plays a level in which a grabbed thing only tilts and a tap on the switch wins. The tilt formula
 * is checked alone, by screen points; the other tests build a Room and drive it through the
 * stage's press, moveTo and release. A Room is made anew in each of them, so health, overlay and
 * the grabbed thing start fresh.
 */
#include "DragLevelStage.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic159.h"

#include <cmath>

namespace game {
namespace {

using testing::DragLevelStage;

TEST(Level159, AGrabbedThingTiltsByTheFingersSlantAtMostADegree) {
    struct Case {
        eng::Vec2 screen;
        float degrees;
    };
    // The slant is x over the distance from the screen's origin, and the tilt is (slant - 0.5) *
    // 40, held between -1 and 1. {500, 866} has slant 500 / 1000 = 0.5 and gives 0; {960, 1000}
    // has about 0.69, which would be 7.7 degrees and is cut to 1. At {0, 0} the distance is zero,
    // and the result must be that of slant 0.
    const Case cases[] = {
        {{540, 960}, (540 / std::hypot(540.f, 960.f) - 0.5f) * 40},  // the middle: a little to the right
        {{500, 866}, 0},                                          // on the line of slant 0.5
        {{1080, 0}, 1},   {{960, 1000}, 1},                       // far right: the most, no more
        {{0, 960}, -1},   {{100, 1900}, -1},                      // far left
        {{0, 0}, -1},                                             // the corner: no slant at all
    };
    for (const Case& c : cases) EXPECT_NEAR(Logic159::tiltFor(c.screen), c.degrees, 0.02f) << c.screen.x << ", " << c.screen.y;
}

struct Room {
    Room() {
        eng::GameObject* switchBody = stage.thing("Switch", {2, 0}, 0);
        switchBody->addComponent<eng::Rigidbody2D>()->setBodyType(eng::RigidbodyType2D::Kinematic);
        // The plate is a child of the switch, so a press on it must count for the body above it.
        stage.thing("Plate", {2, 0}, 0.4f, switchBody);
        sock = stage.thing("Sock", {-1, -1}, 0.5f);
        lightSwitch = switchBody;
        logic = stage.script<Logic159>([](Logic159&) {});
    }
    DragLevelStage stage;
    eng::GameObject *sock, *lightSwitch;
    Logic159* logic;
};

TEST(Level159, WhateverElseIsGrabbedStaysWhereItIsAndOnlyWobbles) {
    Room room;
    room.stage.press({-1, -1});
    room.stage.moveTo({3, 3});
    EXPECT_EQ(room.logic->Box.get(), room.sock);
    EXPECT_NEAR(DragLevelStage::at(*room.sock).x, -1, 1e-5f);
    EXPECT_NEAR(DragLevelStage::at(*room.sock).y, -1, 1e-5f);
    const eng::Vec3 turn = room.sock->transform().localEulerAngles();
    // An Euler angle may read 359 for a turn of -1, so angles above 180 are brought down by 360
    // before the size is compared.
    EXPECT_NEAR(std::fabs(turn.z > 180 ? turn.z - 360 : turn.z), 1, 1e-3f) << "the finger far right: one degree";
    room.stage.release();
    EXPECT_FALSE(room.logic->isMoving);
    EXPECT_TRUE(room.lightSwitch->activeSelf());
    EXPECT_FALSE(room.stage.congratulated());
}

TEST(Level159, ATapOnTheSwitchHidesItAndWinsAtOnce) {
    Room room;
    room.stage.press({2.2f, 0.1f});  // the plate, a collider of the switch's body
    EXPECT_FALSE(room.lightSwitch->activeSelf());
    EXPECT_TRUE(room.stage.congratulated());
    EXPECT_TRUE(room.stage.nextOpen());
    EXPECT_EQ(room.stage.health->Health, 5);
}

} // namespace
} // namespace game
