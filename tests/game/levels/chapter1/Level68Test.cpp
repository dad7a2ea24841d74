#include "game/levels/chapter1/Level68.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// A 200 x 300 base with three pieces to stack on it, all children of the canvas, the
// base first. Each piece is brought to the top when picked up and asks at its drag end.
class Stacking : public LevelStage<Level68> {
protected:
    Stacking() {
        level->bun0 = area("Bun", {0, -200}, {200, 300});
        for (int i = 0; i < 3; ++i) {
            Dragger* d = freePiece("Piece" + std::to_string(i), {-350.f + 350.f * static_cast<float>(i), 300});
            d->OnDragBeginEvents.add(&level->gameObject(), "Level68", "StartMoveObj", eng::Ref<eng::GameObject>(&d->gameObject()));
            d->OnEndDragEvents.add(&level->gameObject(), "Level68", "CheckToWin");
            level->otherRects.push_back(&rectOf(*d));
            pieces.push_back(d);
        }
        play();
    }
    void stack(int i, float height) { dragBy(pieces[i], onScreen({0, height}) - onScreen(anchoredOf(pieces[i]))); }

    std::vector<Dragger*> pieces;
};

TEST_F(Stacking, PiecesPickedUpInTheirOrderOntoTheBaseWinAtOnce) {
    stack(0, -300);
    stack(1, -220);
    EXPECT_FALSE(won());
    stack(2, -140);
    scene.frames(1);
    EXPECT_TRUE(won());
}

TEST_F(Stacking, PickingTheFirstPieceUpAgainPutsItOnTopAndSpoilsTheOrder) {
    stack(0, -320);
    stack(1, -210);
    stack(0, -330);  // picked up again: now drawn over the second piece
    stack(2, -100);
    scene.frames(1);
    EXPECT_FALSE(won());
    EXPECT_EQ(rectOf(*pieces[0]).siblingIndex(), 2);
    stack(1, -200);
    stack(2, -90);
    scene.frames(1);
    EXPECT_TRUE(won()) << "restacked: first, then second, then third";
}

TEST_F(Stacking, APieceBesideTheBaseIsNotOnTheStack) {
    stack(0, -300);
    stack(1, -220);
    dragBy(pieces[2], onScreen({160, -200}) - onScreen(anchoredOf(pieces[2])));  // 10 units clear of the base
    scene.frames(1);
    EXPECT_FALSE(won());
    dragBy(pieces[2], {-20, 0});  // one corner on the base is enough
    scene.frames(1);
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
