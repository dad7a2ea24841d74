/*
 * Checks a bowling level where dragging grows the ball, the go button rolls it, and its size at
 * that moment decides how many pins fall. The Bowling fixture gives the ball a move tween and each
 * pin a rotation tween, none of which starts by itself, and leaves play() to the tests. The table
 * test sets a size, presses go and follows the clock from the roll to the result. The last test
 * grows the ball by real drags before bowling it.
 */
#include "game/levels/chapter1/Level43.h"

#include "engine/anim/TweenAnimation.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// A ball below the screen centre that rolls 300 px up when bowled, six pins above it that
// tip over when knocked, and a go button.
class Bowling : public LevelStage<Level43> {
protected:
    static constexpr float kTipped = 80;

    Bowling() {
        ballPiece = freePiece("Ball", {0, -400});
        // The ball returns after each drag, so dragging changes its size but not the place it is
        // bowled from.
        ballPiece->toBaseOnDragEnd = true;
        ballPiece->OnDragEvents.add(&level->gameObject(), "Level43", "GrowBall");
        auto* roll = ballPiece->gameObject().addComponent<eng::TweenAnimation>();
        roll->kind = eng::TweenKind::AnchoredMove;
        roll->to = eng::TweenValue::of(eng::Vec3{0, 300, 0});
        // The 300 is added to where the ball lies, taking it from -400 to -100; without this it
        // would be the height to end at.
        roll->relative = true;
        roll->duration = 0.5f;
        roll->autoPlay = false;
        level->ball = &rectOf(*ballPiece);
        for (int i = 0; i < 6; ++i) {
            // The pins stand 100 apart from -250 to 250, so index 0 is the leftmost and the first
            // three are the left half.
            eng::GameObject* pin = element("Pin" + std::to_string(i), {-250.f + 100.f * i, 300});
            auto* tip = pin->addComponent<eng::TweenAnimation>();
            tip->kind = eng::TweenKind::Rotate;
            tip->to = eng::TweenValue::of(kTipped);
            tip->duration = 0.2f;
            tip->autoPlay = false;
            pinObjects.push_back(pin);
            level->pins.push_back(tip);
        }
        goButton = element("Go", {300, -400});
        level->goBtn = goButton;
    }
    void setBallSize(float s) { rectOf(*ballPiece).setLocalScale({s, s, 1}); }
    float ballSize() { return rectOf(*ballPiece).localScale().x; }
    // Which pins lie tipped over, in order.
    std::vector<bool> tippedPins() const {
        std::vector<bool> tipped;
        // One degree of slack lets a tween that ends a hair below 80 still count as tipped.
        for (eng::GameObject* pin : pinObjects) tipped.push_back(pin->transform().eulerAngles().z > kTipped - 1);
        return tipped;
    }

    Dragger* ballPiece = nullptr;
    eng::GameObject* goButton = nullptr;
    std::vector<eng::GameObject*> pinObjects;
};

struct BowlCase {
    const char* name;
    float ballSize;
    bool wins;
};

// The size asked is included: 2 wins and 1.99 does not.
const BowlCase kBowlCases[] = {
    {"AsItStarts", 1, false},
    {"JustTooSmall", 1.99f, false},
    {"ExactlyTheSizeAsked", 2, true},
    {"BiggerStill", 2.5f, true},
};

// A class of its own keeps the table to the test below, so the drag test can use Bowling without a
// parameter.
class Bowled : public Bowling, public ::testing::WithParamInterface<BowlCase> {};

TEST_P(Bowled, AllPinsFallAndTheLevelIsWonAfterOneAndAHalfSecondsOrHalfFallAndItFailsAfterOne) {
    const BowlCase& c = GetParam();
    const std::vector<bool> all(6, true);
    const std::vector<bool> firstHalf = {true, true, true, false, false, false};
    play();
    setBallSize(c.ballSize);
    const float ballY = anchoredOf(ballPiece).y;
    level->OnClickGoButton();
    EXPECT_FALSE(goButton->activeSelf()) << "go is gone once pressed";
    // Covers the half second of the roll, and the 0.2 second tips must be over by then as well.
    scene.seconds(0.6f);
    EXPECT_NEAR(anchoredOf(ballPiece).y, ballY + 300, 1) << "the ball has rolled";
    EXPECT_EQ(tippedPins(), c.wins ? all : firstHalf);
    // The waits add up to 0.9 seconds here, then to 1.1, just past the moment of failing, and at
    // last to 1.6, just past the moment of winning.
    scene.seconds(0.3f);
    EXPECT_FALSE(won() || failed()) << "nothing is judged before a second has passed";
    scene.seconds(0.2f);
    EXPECT_EQ(failed(), !c.wins);
    EXPECT_FALSE(won()) << "a win shows only after one and a half seconds";
    scene.seconds(0.5f);
    EXPECT_EQ(won(), c.wins);
}

INSTANTIATE_TEST_SUITE_P(Level43, Bowled, ::testing::ValuesIn(kBowlCases),
                         [](const ::testing::TestParamInfo<BowlCase>& info) { return std::string(info.param.name); });

TEST_F(Bowling, DraggingGrowsTheBallWithTheDistanceUpToItsLargestSizePutsItBackAndStopsOnceBowled) {
    level->growthPerPixel = 0.002f;
    level->maxSize = 2.5f;
    play();
    const eng::Vec2 start = anchoredOf(ballPiece);
    struct Roll {
        eng::Vec2 by;
        float sizeAfter;
    };
    // Growth follows the length of the drag in any direction and adds up over the drags. At 0.002
    // a pixel, 200 px add 0.4 to the size of 1, 300 px add 0.6 to make 2.0, and (400, 300) is 500
    // px long and would add 1.0.
    const Roll rolls[] = {
        {{0, 200}, 1.4f},
        {{-300, 0}, 2.0f},
        {{400, 300}, 2.5f},  // would make 3.0: held at the largest size
        {{100, 0}, 2.5f},
    };
    for (const Roll& r : rolls) {
        dragBy(ballPiece, r.by);
        EXPECT_NEAR(ballSize(), r.sizeAfter, 0.01f);
        EXPECT_EQ(rectOf(*ballPiece).localScale().y, ballSize()) << "it stays round";
        EXPECT_EQ(anchoredOf(ballPiece), start) << "back at the start line after the drag";
    }
    // Large enough to knock down all the pins and still below the limit of 2.5, so any further
    // growth would be seen.
    setBallSize(2.1f);
    ballPiece->AllowDrag(false);  // as the go button does before bowling
    level->OnClickGoButton();
    dragBy(ballPiece, {0, 300});
    EXPECT_EQ(ballSize(), 2.1f) << "a bowled ball grows no more";
    scene.seconds(1.6f);
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
