/*
 * Puts a fallen moon back on its place and checks the physics around it. While it is close to the
 * place, the moon sits exactly there with its collider and body switched off; moved away again,
 * both come back on. Only lifting the finger decides: on the place the level is won, elsewhere the
 * moon drops under the simulation.
 */
#include "DragLevelStage.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic131.h"

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kPlace{1, 2};
constexpr eng::Vec2 kStart{-1, -2};

struct FallenMoon {
    FallenMoon() {
        place = stage.thing("Place", kPlace, 0);
        place->transform().setPosition({kPlace.x, kPlace.y, 10 - 10.368653f});  // in the drag plane
        moon = stage.thing("Moon", kStart, 0);
        // Body, collider and script are added to an inactive moon, so the script has all its
        // references before it becomes active.
        moon->setActive(false);
        body = moon->addComponent<eng::Rigidbody2D>();
        circle = moon->addComponent<eng::CircleCollider2D>();
        circle->setRadius(0.4f);
        Logic131* script = moon->addComponent<Logic131>();
        script->Placement = place;
        script->minDist = 0.5f;
        script->circle = circle;
        script->rb = body;
        moon->setActive(true);
        stage.frames(1);
    }
    DragLevelStage stage;
    eng::GameObject *place, *moon;
    eng::Rigidbody2D* body;
    eng::CircleCollider2D* circle;
};

TEST(Level131, TheMoonLetGoOnItsPlaceStaysAndWinsElsewhereItFalls) {
    struct Case {
        eng::Vec2 letGo;
        bool staysAndWins;
    };
    // The place is in the drag plane, so only x and y count against minDist 0.5: (0.3, -0.3) is
    // 0.42 away and holds, 0.6 is too far.
    const Case cases[] = {{kPlace, true}, {kPlace + eng::Vec2{0.3f, -0.3f}, true}, {kPlace + eng::Vec2{0.6f, 0}, false},
                          {{-2, 3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.letGo.x) + ", " + ::testing::PrintToString(c.letGo.y));
        FallenMoon level;
        level.stage.dragSmoothly(kStart, c.letGo);
        EXPECT_EQ(level.stage.congratulated(), c.staysAndWins);
        EXPECT_EQ(level.circle->enabled(), !c.staysAndWins);
        // Half a second of simulation tells the two outcomes apart: a placed moon must not have
        // moved at all, a dropped one must be over 0.5 lower.
        level.stage.seconds(0.5f);
        if (c.staysAndWins) {
            EXPECT_EQ(level.moon->transform().position(), level.place->transform().position());
            EXPECT_FALSE(level.body->simulated()) << "at rest on its place";
        } else {
            EXPECT_LT(DragLevelStage::at(*level.moon).y, c.letGo.y - 0.5f) << "let go, it falls";
        }
    }
}

TEST(Level131, HeldOverItsPlaceItWaitsForTheFingerToLift) {
    FallenMoon level;
    level.stage.press(kStart);
    level.stage.moveTo(kPlace);
    // The moon has already snapped on, so these frames show that time alone does not win while the
    // finger is down.
    level.stage.frames(20);
    EXPECT_EQ(level.moon->transform().position(), level.place->transform().position());
    EXPECT_FALSE(level.stage.congratulated());
    level.stage.moveTo({-2, 0});  // off the place again: the collider and the body work again
    EXPECT_TRUE(level.circle->enabled());
    EXPECT_TRUE(level.body->simulated());
    level.stage.moveTo(kPlace);
    level.stage.release();
    EXPECT_TRUE(level.stage.congratulated());
}

} // namespace
} // namespace game
