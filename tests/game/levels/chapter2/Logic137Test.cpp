/*
 * Brings a carrot to a snowman's nose and checks that nearness alone wins. The script compares the
 * two positions while the carrot is dragged, so the win comes on the move that enters minDist,
 * without waiting for the release. The carrot then sits exactly on the nose; otherwise it stays
 * where it was let go, in the drag plane.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic137.h"

namespace game {
namespace {

using testing::DragLevelStage;

// The stage's camera stands at z -10.368653: the carrot is dragged at z -0.568653.
constexpr float kPlane = 9.8f - 10.368653f;

struct Snowman {
    explicit Snowman(float minDist = 0.5f) {
        nose = stage.thing("Nose", {-1, 1}, 0);
        // Lifts the nose into the depth at which the carrot is dragged, so the distance between
        // them is measured in x and y only.
        nose->transform().setPosition({-1, 1, kPlane});
        carrot = stage.thing("Carrot", {1.5f, -2}, 0.5f);
        // Inactive until the script's fields are filled in, so it does not start without a place
        // to compare with.
        carrot->setActive(false);
        Logic137* script = carrot->addComponent<Logic137>();
        script->place = nose;
        script->carrot = carrot;
        script->minDist = minDist;
        carrot->setActive(true);
        stage.frames(1);
    }
    DragLevelStage stage;
    eng::GameObject *nose, *carrot;
};

TEST(Level137, TheCarrotCloseEnoughToItsPlaceSitsThereAndWins) {
    struct Case {
        eng::Vec2 letGo;
        bool wins;
    };
    // The nose is at (-1, 1) and minDist is 0.5: (-0.6, 1.2) is about 0.45 away and wins, (-0.45,
    // 1) is 0.55 away and does not.
    const Case cases[] = {{{-1, 1}, true}, {{-0.6f, 1.2f}, true}, {{-0.45f, 1}, false}, {{1, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.letGo.x) + ", " + ::testing::PrintToString(c.letGo.y));
        Snowman level;
        level.stage.dragSmoothly({1.5f, -2}, c.letGo);
        EXPECT_EQ(level.stage.congratulated(), c.wins);
        const eng::Vec3 at = level.carrot->transform().position();
        if (c.wins) {
            EXPECT_EQ(at, level.nose->transform().position());
        } else {
            EXPECT_NEAR(at.x, c.letGo.x, 1e-4f);
            EXPECT_NEAR(at.y, c.letGo.y, 1e-4f);
            EXPECT_NEAR(at.z, kPlane, 1e-4f) << "dragged 9.8 in front of the camera";
        }
    }
}

TEST(Level137, ItWinsTheMomentItComesNearEvenWhileStillHeld) {
    Snowman level;
    level.stage.press({1.5f, -2});
    // Still 1.41 from the nose; the next move, to (-0.9, 0.9), comes within 0.14.
    level.stage.moveTo({0, 0});
    EXPECT_FALSE(level.stage.congratulated());
    level.stage.moveTo({-0.9f, 0.9f});
    EXPECT_TRUE(level.stage.congratulated());
    EXPECT_TRUE(level.stage.nextOpen());
}

TEST(Level137, OnlyAPressOnTheCarrotItselfMovesIt) {
    Snowman level;
    // The drag ends right on the nose, so a carrot picked up from afar would have won.
    level.stage.dragSmoothly({-2, -2}, {-1, 1});
    EXPECT_NEAR(DragLevelStage::at(*level.carrot).x, 1.5f, 1e-4f);
    EXPECT_FALSE(level.stage.congratulated());
}

} // namespace
} // namespace game
