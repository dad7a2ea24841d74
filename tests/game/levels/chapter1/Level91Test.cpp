#include "game/levels/chapter1/Level91.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A vase to let go of above its spot (at y -300 from the screen centre), with two
// broken pieces hidden until it breaks.
class FallingVase : public LevelStage<Level91> {
protected:
    FallingVase() {
        vase = freePiece("Vase", {-300, 300});
        vase->OnEndDragEvents.add(&level->gameObject(), "Level91", "SetLevelState");
        level->vase = &rectOf(*vase);
        level->targetPosition = area("Spot", {0, -300});
        for (const char* name : {"PieceA", "PieceB"}) {
            eng::GameObject* piece = element(name, {0, -300});
            piece->setActive(false);
            level->pieces.push_back(piece);
        }
        level->moveSpeed = 600;
    }
    // Carries the vase to a point and lets go.
    void letGoAt(eng::Vec2 anchored) { dragBy(vase, onScreen(anchored) - onScreen(anchoredOf(vase))); }
    bool broken() const { return level->pieces[0]->activeSelf() && level->pieces[1]->activeSelf(); }

    Dragger* vase = nullptr;
};

TEST(VaseDefaults, FallAtTenAndForgiveTwo) {
    Level91 level;
    EXPECT_FLOAT_EQ(level.safeDictance, 2);
    EXPECT_FLOAT_EQ(level.moveSpeed, 10);
}

struct ReleaseCase {
    const char* what;
    eng::Vec2 at;
    bool lands;
};

class VaseRelease : public FallingVase, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(VaseRelease, OnlyTheHeightOfTheReleaseDecides) {
    const ReleaseCase& c = GetParam();
    play();
    letGoAt(c.at);
    scene.seconds(1.6f);  // at most 300 units at 600 a second, then the second's wait
    EXPECT_EQ(won(), c.lands);
    EXPECT_EQ(broken(), !c.lands);
    EXPECT_EQ(failed(), !c.lands);
    EXPECT_EQ(vase->gameObject().activeSelf(), c.lands);
}

INSTANTIATE_TEST_SUITE_P(Heights, VaseRelease, ::testing::Values(
    ReleaseCase{"2 above the spot, far to the side", {300, -298}, true},
    ReleaseCase{"2 below the spot", {-200, -302}, true},
    ReleaseCase{"2.5 above the spot, right over it", {0, -297.5f}, false}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(FallingVase, TheVaseFallsInAStraightLineAtItsSpeedAndWinsASecondAfterLanding) {
    play();
    letGoAt({-300, -299});  // 1 above the spot's height, 300 to its left
    scene.seconds(0.25f);
    EXPECT_NEAR(anchoredOf(vase).x, -150, 11) << "600 a second for a quarter second";
    EXPECT_NEAR(anchoredOf(vase).y, -299.5f, 0.1f) << "in a straight line to the spot";
    scene.seconds(0.3f);
    EXPECT_NEAR(anchoredOf(vase).x, 0, 2) << "landed on the spot";
    scene.seconds(0.9f);
    EXPECT_FALSE(won());
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
    EXPECT_FALSE(broken());
}

TEST_F(FallingVase, ABrokenVaseFailsOnceAndCannotBeCaughtAgain) {
    play();
    letGoAt({0, 0});
    dragBy(vase, {0, 200});  // a grab at the falling vase
    scene.seconds(2);
    EXPECT_TRUE(failed());
    EXPECT_TRUE(broken());
    EXPECT_EQ(levelEvents("Failed"), 1);
    EXPECT_FALSE(won());
}

// The second use: the drop place that wins, another one beside it, the piece it wants
// and another piece.
class OneDrop : public LevelStage<Level91> {
protected:
    OneDrop() {
        right = freePiece("Right", {-300, 300});
        wrong = freePiece("Wrong", {300, 300});
        place = DragStage::place("Place", {0, -300});
        otherPlace = DragStage::place("OtherPlace", {300, -300});
        place->OnDropEvents.add(&level->gameObject(), "Level91", "CheckToWin_Level93");
        level->Dropper_Level93 = place;
        level->Dragger_Level93 = right;
        play();
    }
    Dragger *right = nullptr, *wrong = nullptr;
    Dropper *place = nullptr, *otherPlace = nullptr;
};

TEST_F(OneDrop, TheRightPieceOnThePlaceWinsAtOnce) {
    dragOnto(right, otherPlace);
    EXPECT_FALSE(won()) << "the other place does not judge";
    dragOnto(right, place);
    EXPECT_TRUE(won());
    EXPECT_FALSE(failed());
}

TEST_F(OneDrop, TheWrongPieceOnThePlaceDoesNothing) {
    dragOnto(wrong, place);
    scene.seconds(1);
    EXPECT_EQ(place->currentDrag.get(), wrong);
    EXPECT_FALSE(won());
    EXPECT_FALSE(failed());
}

} // namespace
} // namespace game::testing
