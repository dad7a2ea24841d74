/*
 * Drops one of two signs on a place and checks how it is judged. Within minDist the sign snaps
 * exactly onto the place: the right one wins, the wrong one costs a health point, and either
 * brings up the overlay. Farther off, it stays where the finger left it and nothing is judged.
 * After a win the signs no longer answer to the finger.
 */
#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic129.h"

// The stage's camera stands 10.368653 in front of the place; the signs are dragged 10
// in front of it, so the finger's reach also spans that small depth.

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kPlace{0, 2};
constexpr float kMinDist = 0.8f;

struct Signs {
    Signs() {
        place = stage.thing("Place", kPlace, 0);
        for (const char* name : {"Sign 1", "Sign 2"}) {
            // Index 5 of the name is its digit, so "Sign 1" goes to the left as the wrong sign and
            // "Sign 2" to the right as the right one.
            eng::GameObject* sign = stage.thing(name, {name[5] == '1' ? -1.5f : 1.5f, -2}, 0.4f);
            // The sign stays inactive until Placement and minDist are set, so the script does not
            // become active with them unset.
            sign->setActive(false);
            Logic129* script = sign->addComponent<Logic129>();
            script->Placement = place;
            script->minDist = kMinDist;
            sign->setActive(true);
            (name[5] == '1' ? wrong : right) = sign;
        }
        stage.frames(1);
    }
    DragLevelStage stage;
    eng::GameObject *place, *wrong, *right;
};

TEST(Level129, TheSignLetGoOnThePlaceIsJudgedAndElsewhereNothingHappens) {
    struct Case {
        const char* what;
        bool rightSign;
        eng::Vec2 letGo;
        bool onPlace;
        bool won;
        int health;
    };
    // The depth of 0.368653 counts in each distance. The offset (0.55, 0.2) is 0.585 in the plane
    // and about 0.69 with depth, under 0.8; an offset of 0.85 is too far even without it.
    const Case cases[] = {
        {"the right sign on the place", true, kPlace, true, true, 5},
        {"the right sign near enough snaps on", true, kPlace + eng::Vec2{0.55f, 0.2f}, true, true, 5},
        {"the right sign beside the place", true, kPlace + eng::Vec2{0.85f, 0}, false, false, 5},
        {"a wrong sign on the place", false, kPlace + eng::Vec2{0, -0.5f}, true, false, 4},
        {"a wrong sign away from it", false, {2, 0}, false, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Signs level;
        eng::GameObject* sign = c.rightSign ? level.right : level.wrong;
        level.stage.dragSmoothly(DragLevelStage::at(*sign), c.letGo);
        if (c.onPlace) {
            // Compares z as well: snapping takes the sign out of the drag plane into the depth of
            // the place.
            EXPECT_EQ(sign->transform().position(), level.place->transform().position());
        } else {
            EXPECT_NEAR(DragLevelStage::at(*sign).x, c.letGo.x, 1e-4f);
            EXPECT_NEAR(DragLevelStage::at(*sign).y, c.letGo.y, 1e-4f);
        }
        EXPECT_EQ(level.stage.congratulated(), c.won);
        EXPECT_EQ(level.stage.overlay(), c.won || c.health < 5);
        EXPECT_EQ(level.stage.health->Health, c.health);
    }
}

TEST(Level129, OnlyTheSignUnderTheFingerMovesAndNothingOnceTheLevelIsWon) {
    Signs level;
    level.stage.dragSmoothly({1.5f, -2}, {1.5f, 0});
    EXPECT_NEAR(DragLevelStage::at(*level.wrong).y, -2, 1e-4f);
    EXPECT_NEAR(DragLevelStage::at(*level.right).y, 0, 1e-4f);

    // The first drag left the right sign at (1.5, 0), so this press has to start there.
    level.stage.dragSmoothly({1.5f, 0}, kPlace);
    ASSERT_TRUE(level.stage.congratulated());
    level.stage.dragSmoothly(kPlace, {2, -1});
    EXPECT_EQ(level.right->transform().position(), level.place->transform().position());
}

} // namespace
} // namespace game
