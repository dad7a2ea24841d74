/*
 * Tests the matchstick puzzle on small layouts built by hand. The fixture creates three groups
 * under one root, the places, the answer and the present sticks, and gives them to a
 * MatchStickBehaviour; move then plays a finger path frame by frame. From the sticks' positions
 * the behaviour works out which places are free and whether the figure is solved. A solved figure
 * succeeds only a second after the release, so tests of a win let time pass.
 */
#include "ChapterTwoStage.h"

#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/toolkit/MatchStickBehaviour.h"

#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

// Stick places on a line one unit apart, sticks on some of them, and an answer layout.
class Matchsticks : public ::testing::Test {
protected:
    // The root stays inactive until every group and number is set, so the behaviour becomes active
    // with its whole layout in place. A stick is caught by a place within 0.6 of it. With the
    // default of 0 for allowedPicks sticks can still be moved.
    void build(std::vector<eng::Vec2> places, std::vector<eng::Vec2> sticks, std::vector<eng::Vec2> answer,
               int allowedPicks = 0) {
        eng::GameObject* root = stage.world.createObject("Puzzle");
        root->setActive(false);
        puzzle = root->addComponent<MatchStickBehaviour>();
        puzzle->Parent = group("Parent", root, places, false);
        puzzle->Answer = group("Answer", root, answer, false);
        puzzle->CurrentState = group("CurrentState", root, sticks, true);
        puzzle->minDist = 0.6f;
        puzzle->allowedPicks = allowedPicks;
        root->setActive(true);
        stage.frames(1);
    }
    eng::GameObject* group(const char* name, eng::GameObject* root, const std::vector<eng::Vec2>& at, bool sticks) {
        eng::GameObject* g = stage.world.createObject(name, &root->transform());
        for (eng::Vec2 p : at) {
            eng::GameObject* o = stage.world.createObject(sticks ? "Stick" : "Marker", &g->transform());
            o->transform().setPosition({p.x, p.y, 0});
            // Only sticks get a collider, so a press can hit a stick but not a marker. At 0.8
            // long, sticks on places one unit apart do not touch.
            if (sticks) o->addComponent<eng::BoxCollider2D>()->setSize({0.8f, 0.2f});
        }
        return g;
    }
    // Presses on a world point, moves through the others one frame each, lets go.
    void move(std::vector<eng::Vec2> path) {
        // Press, each move and release get a frame of their own, so that the behaviour sees them
        // one after another. The path needs at least one point, since front() is read without a
        // check.
        device().press(ChapterTwoStage::screenOf(path.front()));
        stage.frames(1);
        for (std::size_t i = 1; i < path.size(); ++i) {
            device().moveTo(ChapterTwoStage::screenOf(path[i]));
            stage.frames(1);
        }
        device().release();
        stage.frames(1);
    }
    // The index is the stick's position in the list given to build, as the children are created in
    // that order.
    eng::Vec3 stickAt(int i) const { return puzzle->CurrentState->transform().children()[i]->position(); }
    static eng::InputDevice& device() { return ChapterTwoStage::device(); }

    ChapterTwoStage stage;
    MatchStickBehaviour* puzzle = nullptr;
};

TEST_F(Matchsticks, FreePlacesAreTheMarkersNoStickCoversInTheirOrder) {
    // The sticks lie on the second and the fourth marker, which leaves children 0 and 2, in that
    // order.
    build({{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}, {{-1, 0}, {1, 0}}, {{-2, 0}, {0, 0}});
    std::vector<eng::GameObject*> free;
    for (eng::Transform* t : puzzle->freePlaces()) free.push_back(&t->gameObject());
    const auto& markers = puzzle->Parent->transform().children();
    EXPECT_EQ(free, (std::vector<eng::GameObject*>{&markers[0]->gameObject(), &markers[2]->gameObject()}));
}

TEST_F(Matchsticks, AStickLeftAwayFromThePlacesStaysAndFreesItsPlace) {
    build({{-2, 0}, {0, 0}}, {{0, 0}}, {{-2, 0}});
    // {2.5, 3} is about 3.9 from the nearest place, far beyond the 0.6 of reach. The stick is not
    // sent back, and both places are free.
    move({{0, 0}, {1.5f, 2}, {2.5f, 3}});
    EXPECT_NEAR(stickAt(0).x, 2.5f, 1e-3f);
    EXPECT_NEAR(stickAt(0).y, 3.f, 1e-3f);
    EXPECT_EQ(puzzle->freePlaces().size(), 2u);
    stage.seconds(1.5f);
    EXPECT_FALSE(stage.congratulated());
}

TEST_F(Matchsticks, OfTwoPlacesInReachTheLastInOrderTakesTheStick) {
    // The finger lets go at {3, 0}, 0.2 from either place. The answer holds only the later one, so
    // the success confirms which of them took the stick.
    build({{3, 0.2f}, {3, -0.2f}, {-3, 0}}, {{-3, 0}}, {{3, -0.2f}});
    move({{-3, 0}, {0, 0}, {3, 0}});
    EXPECT_NEAR(stickAt(0).y, -0.2f, 1e-4f) << "both are within reach of the finger; the later one wins";
    stage.seconds(1.1f);
    EXPECT_TRUE(stage.congratulated());
}

TEST_F(Matchsticks, ASolvedFigureSucceedsASecondAfterTheReleaseAndThenTheFingerIsIgnored) {
    build({{-1, 0}, {1, 0}, {0, 2}}, {{-1, 0}, {0, 2}}, {{-1, 0}, {1, 0}});
    move({{0, 2}, {0.5f, 1}, {1, 0}});
    // 0.9 seconds are too early, and 0.9 + 0.2 = 1.1 are past the one second of delay.
    stage.seconds(0.9f);
    EXPECT_FALSE(stage.congratulated());
    EXPECT_FALSE(stage.overlay());
    stage.seconds(0.2f);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_TRUE(stage.overlay());
    EXPECT_TRUE(stage.nextOpen());
    EXPECT_FALSE(stage.background());

    move({{1, 0}, {2, 3}});
    EXPECT_NEAR(stickAt(1).x, 1.f, 1e-4f) << "after the success the sticks stay put";
}

TEST_F(Matchsticks, TwoSticksOnOneAnswerPlaceDoNotSolveIt) {
    // Two sticks on the first answer place count two matches, as many as there are
    // answer places, but they cover one place only.
    build({{-1, 0}, {1, 0}, {0, 2}}, {{-1, 0}, {-1, 0}}, {{-1, 0}, {1, 0}});
    EXPECT_FALSE(puzzle->solved());
    // Either of the two sticks may be the one picked up; the other stays on the first place, so
    // the result is the same.
    move({{-1, 0}, {0, 1}, {1, 0}});  // one of them to the second answer place
    EXPECT_TRUE(puzzle->solved());
    stage.seconds(1.1f);
    EXPECT_TRUE(stage.congratulated());
}

TEST_F(Matchsticks, TheQuestionsMovesAreAllTheStickMovesThereAre) {
    build({{-2, 0}, {-1, 0}, {1, 0}, {2, 0}, {0, 3}}, {{-2, 0}, {-1, 0}}, {{1, 0}, {2, 0}}, 1);
    // {0, 3} is a place but not part of the answer, so the only pick is used up without solving
    // the figure.
    move({{-2, 0}, {0, 1}, {0, 3}});  // the one allowed move, to a wrong place
    EXPECT_EQ(puzzle->sticksMoved(), 1);
    EXPECT_TRUE(stage.overlay()) << "out of moves: the overlay offers a retry";
    EXPECT_FALSE(stage.congratulated());
    EXPECT_EQ(stage.health->Health, 5) << "moving sticks never costs a heart";
    move({{-1, 0}, {0, 0}, {1, 0}});
    EXPECT_NEAR(stickAt(1).x, -1.f, 1e-4f) << "no second stick may be picked up";
}

TEST_F(Matchsticks, APressOnAPanelOverTheSticksLeavesThemAlone) {
    build({{-2, 0}, {0, 0}}, {{0, 0}}, {{-2, 0}});
    eng::GameObject* canvasObject = stage.world.createObject("Canvas", nullptr, true);
    auto* canvas = canvasObject->addComponent<eng::Canvas>();
    auto* scaler = canvasObject->addComponent<eng::CanvasScaler>();
    // At a constant pixel size the card's 400 units are 400 screen pixels, 200 to each side of the
    // centre, where the stick at {0, 0} lies.
    scaler->uiScaleMode = eng::ScaleMode::ConstantPixelSize;
    eng::GameObject* card = stage.world.createObject("HintCard", &canvasObject->transform(), true);
    static_cast<eng::RectTransform&>(card->transform()).sizeDelta = {400, 400};  // over the screen's centre
    card->addComponent<eng::Image>();
    // The layout is worked out before the press, so that the card already has its rectangle when
    // the finger comes down.
    canvas->updateLayout();
    stage.frames(1);

    move({{0, 0}, {-1, 0}, {-2, 0}});
    EXPECT_NEAR(stickAt(0).x, 0.f, 1e-4f) << "the press was on the card";
    // The same path with the card gone moves the stick, which shows that nothing but the card held
    // it back.
    card->setActive(false);
    move({{0, 0}, {-1, 0}, {-2, 0}});
    EXPECT_NEAR(stickAt(0).x, -2.f, 1e-4f);
}

} // namespace
} // namespace game
