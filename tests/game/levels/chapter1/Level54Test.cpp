/*
 * Opens chosen barriers of a maze and asks the level where the rat goes: off on its own way, to a
 * snake, or nowhere because the level fails. A barrier is a tween, and it counts as open only once
 * that tween has finished. Snake paths are looked at before the right barriers, so the tests
 * control the outcome purely by which tweens they play and how long they wait.
 */
#include "game/levels/chapter1/Level54.h"

#include "engine/anim/TweenAnimation.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// Four barriers (0.5 s openings, paused until played): 0 and 1 must be open, 2 keeps
// the first snake away, 3 the second; the third snake is kept by 2 and 3 together.
class Maze : public LevelStage<Level54> {
protected:
    Maze() {
        for (int b = 0; b < 4; ++b) barriers.push_back(tween("Barrier" + std::to_string(b), false));
        for (auto* b : barriers) level->barriers.push_back(b);
        level->snake_0 = {barriers[2]};
        level->snake_1 = {barriers[3]};
        level->snake_2 = {barriers[2], barriers[3]};
        // These are indices into level->barriers, not the barriers themselves, so the order in
        // which barriers are added matters.
        level->rightOnes = {0, 1};
        level->rat = tween("Rat", false);
        for (int i = 0; i < 3; ++i) {
            eng::TweenAnimation* way = tween("RatToSnake" + std::to_string(i), true);
            // The ways to the snakes play by themselves, so they are kept switched off; turning
            // one on is what starts it.
            way->gameObject().setActive(false);
            level->rats.push_back(way);
        }
        play();
    }
    eng::TweenAnimation* tween(const std::string& name, bool autoPlay) {
        auto* t = element(name, {0, 0})->addComponent<eng::TweenAnimation>();
        t->kind = eng::TweenKind::AnchoredMove;
        t->to = eng::TweenValue::of(eng::Vec3{0, 100, 0});
        t->duration = 0.5f;
        t->autoPlay = autoPlay;
        return t;
    }
    void open(int b) {
        barriers[b]->Play();
        // 0.6 s outlasts the 0.5 s opening, so the barrier is finished when this returns.
        scene.seconds(0.6f);
    }
    bool ratOnItsWay() const { return level->rat->isPlaying(); }
    // Gives the lowest index whose way is switched on, or -1 while the rat has reached no snake.
    int snakeReached() const {
        for (int i = 0; i < 3; ++i)
            if (level->rats[i]->gameObject().activeSelf()) return i;
        return -1;
    }

    std::vector<eng::TweenAnimation*> barriers;
};

TEST_F(Maze, BothRightBarriersOpenSendTheRatOnItsWay) {
    open(0);
    open(1);
    level->CheckToWin();
    scene.frames(1);
    EXPECT_TRUE(ratOnItsWay());
    EXPECT_EQ(snakeReached(), -1);
    EXPECT_FALSE(failed());
    // The check strikes each finished barrier off this list, so an empty list is what lets the rat
    // go.
    EXPECT_TRUE(level->rightOnes.empty());
}

TEST_F(Maze, ARightBarrierStillClosedOrOpeningFailsAtOnce) {
    open(0);
    barriers[1]->Play();  // still opening: not spent yet
    // Two frames are far short of the 0.5 s opening, so barrier 1 is under way but not finished.
    scene.frames(2);
    level->CheckToWin();
    EXPECT_TRUE(failed());
    EXPECT_FALSE(ratOnItsWay());
    EXPECT_EQ(level->rightOnes, std::vector<int>{1}) << "the spent barrier is struck off, the other stays";
}

struct SnakeCase {
    const char* what;
    std::vector<int> opened;
    int snake;
};

TEST_F(Maze, ASnakeWhosePathIsAllOpenTakesTheRatFirst) {
    const SnakeCase cases[] = {
        {"the first snake's barrier", {0, 1, 2}, 0},
        {"the second snake's barrier", {0, 1, 3}, 1},
    };
    for (const SnakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int b : c.opened) barriers[b]->Rewind();
        for (int b : c.opened) open(b);
        level->CheckToWin();
        scene.frames(1);
        EXPECT_EQ(snakeReached(), c.snake);
        EXPECT_FALSE(level->rat->gameObject().activeSelf());
        EXPECT_FALSE(failed()) << "the snake's end of the way decides, through the scene";
        EXPECT_TRUE(level->rats[c.snake]->isPlaying());
        // Back to the start for the next case.
        level->rats[c.snake]->gameObject().setActive(false);
        level->rat->gameObject().setActive(true);
        // Barrier 2 has to close again: left open, the second case {0, 1, 3} would reach snake 0
        // instead of snake 1.
        for (auto* b : barriers) b->Rewind();
    }
}

TEST_F(Maze, TheFirstSnakeInOrderIsTheOneReached) {
    // Barriers 2 and 3 complete the paths of all three snakes, while the right ones, 0 and 1, stay
    // closed.
    open(2);
    open(3);
    level->CheckToWin();
    EXPECT_EQ(snakeReached(), 0) << "snake paths are looked at in order; all three are open";
}

} // namespace
} // namespace game::testing
