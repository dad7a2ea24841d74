/*
 * Tests the corner count that the chapter's drag levels can use to judge where a piece lies,
 * together with the three questions built on it: touching from one corner, half on from two,
 * inside with all four. The fixture supplies a piece and an area centred on their anchored
 * positions, and the tests move, scale, resize or turn them before counting.
 */
#include "game/levels/chapter1/CornerTest.h"

#include "tests/game/toolkit/DragStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A 100 x 100 piece laid at an offset from a 200 x 100 area, both on the overlay canvas.
class Corners : public DragStage {
protected:
    Corners() {
        piece = &rectOf(*element("Piece", {0, 0})->addComponent<eng::Image>());
        area = &rectOf(*element("Area", {0, 0})->addComponent<eng::Image>());
        area->setSize({200, 100});
    }
    eng::RectTransform* piece = nullptr;
    eng::RectTransform* area = nullptr;
};

struct CornerCase {
    const char* what;
    eng::Vec2 pieceAt;
    float canvasScale;
    int corners;
};

TEST_F(Corners, CountsThePieceCornersThatLieOnTheArea) {
    // The area reaches from -100 to 100 across and -50 to 50 up. A piece at x = 50 ends exactly at
    // 100 and keeps four corners, as an edge counts as on; at 51 its right side ends at 101 and
    // two remain. At {140, 90} only its lower left corner, {90, 40}, lies on the area.
    const CornerCase cases[] = {
        {"inside, centred", {0, 0}, 1, 4},
        {"inside, against the right edge", {50, 0}, 1, 4},
        {"inside on a scaled canvas", {50, 0}, 2.5f, 4},
        {"left side on the right edge", {150, 0}, 1, 2},
        {"half over the top edge", {0, 50}, 1, 2},
        {"a little past the right edge", {51, 0}, 1, 2},
        {"one corner in, up and to the right", {140, 90}, 1, 1},
        {"one corner in, down and to the left", {-140, -90}, 1, 1},
        {"corner on corner", {150, 100}, 1, 1},
        {"just clear of the right edge", {151, 0}, 1, 0},
        {"far away", {400, 300}, 1, 0},
    };
    for (const CornerCase& c : cases) {
        setScale(c.canvasScale);
        piece->anchoredPosition = c.pieceAt;
        EXPECT_EQ(CornerTest::cornersOn(*piece, *area), c.corners) << c.what;
        EXPECT_EQ(CornerTest::touches(*piece, *area), c.corners >= 1) << c.what;
        EXPECT_EQ(CornerTest::halfOn(*piece, *area), c.corners >= 2) << c.what;
        EXPECT_EQ(CornerTest::inside(*piece, *area), c.corners == 4) << c.what;
    }
}

TEST_F(Corners, AreNotSymmetric) {
    // The area now spans -70 to 130, around the piece's -50 to 50. Its own corners lie outside
    // that width, so swapping the arguments turns 4 into 0.
    area->anchoredPosition = {30, 0};
    EXPECT_EQ(CornerTest::cornersOn(*piece, *area), 4) << "the small piece lies inside the wide area";
    EXPECT_EQ(CornerTest::cornersOn(*area, *piece), 0) << "but no corner of the area lies on the piece";
}

TEST_F(Corners, FollowTheTurnedArea) {
    area->setSize({100, 100});
    piece->setSize({20, 20});
    // The piece covers 30 to 50 both ways. Turned by 45 degrees, the area holds points whose |x| +
    // |y| is at most about 70.7: {30, 30} gives 60 and stays on, {50, 30} gives 80 and falls off.
    piece->anchoredPosition = {40, 40};
    EXPECT_EQ(CornerTest::cornersOn(*piece, *area), 4) << "straight, the piece sits in the area's corner";
    area->setLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(CornerTest::cornersOn(*piece, *area), 1) << "turned into a diamond, only the nearest corner is on it";
}

} // namespace
} // namespace game::testing
