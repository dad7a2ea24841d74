// Level 180: the knife dragged by the finger pops every balloon it cuts.
#include "ChapterTwoStage.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic180.h"
#include "game/levels/chapter2/Logic181.h"

#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

constexpr eng::Vec2 kKnifeHome{0, -5};
// The balloons have a radius of 0.6 and centres 3 apart, so a knife 0.5 wide can cut one without
// reaching the next.
const eng::Vec2 kBalloons[] = {{-3, 2}, {0, 2}, {3, 2}};
constexpr eng::Vec2 kCloud{0, -1};

struct Party {
    Logic180* script = nullptr;
    eng::GameObject *knife = nullptr, *parent = nullptr;
    std::vector<eng::Animator*> animators;
    eng::GameObject* cloud = nullptr;
};

// Balloons, the cloud and the basketballs are all made here with the same parts, so the tag is
// what tells them apart for the knife. Istrue starts false and turns true when a balloon is cut.
eng::GameObject* balloon(ChapterTwoStage& stage, const char* tag, eng::Vec2 at, eng::Transform* parent) {
    eng::GameObject* o = stage.world.createObject(tag, parent);
    o->setTag(tag);
    o->transform().setPosition({at.x, at.y, 0});
    o->addComponent<eng::CircleCollider2D>()->setRadius(0.6f);
    o->addComponent<eng::Animator>()->parameters.push_back({"Istrue", false});
    return o;
}

Party party(ChapterTwoStage& stage) {
    Party p;
    p.knife = stage.world.createObject("Knife");
    p.knife->transform().setPosition({kKnifeHome.x, kKnifeHome.y, 0});
    p.knife->addComponent<eng::Rigidbody2D>()->setGravityScale(0);
    p.knife->addComponent<eng::BoxCollider2D>()->setSize({0.5f, 1.2f});
    p.script = p.knife->addComponent<Logic180>();
    p.parent = stage.world.createObject("Balloons");
    for (eng::Vec2 at : kBalloons)
        p.animators.push_back(balloon(stage, "Ballon", at, &p.parent->transform())->getComponent<eng::Animator>());
    // The cloud has no parent, so it is not among the children whose number decides the win.
    p.cloud = balloon(stage, "Cloud", kCloud, nullptr);
    p.script->Knife = p.knife;
    p.script->Parent = p.parent;
    stage.frames(1);
    return p;
}

// The finger goes down at the first point and visits the others in turn, a few frames
// between each, then lifts.
void cut(ChapterTwoStage& stage, const std::vector<eng::Vec2>& path) {
    auto& device = ChapterTwoStage::device();
    device.press(ChapterTwoStage::screenOf(path.front()));
    stage.frames(1);
    for (size_t i = 1; i < path.size(); ++i)
        for (int s = 1; s <= 8; ++s) {
            device.moveTo(ChapterTwoStage::screenOf(path[i - 1] + (path[i] - path[i - 1]) * (s / 8.f)));
            stage.frames(1);
        }
    device.release();
    stage.frames(1);
}

// Going in and out of one balloon twice still counts as 1, so a balloon already cut must not be
// counted again while it waits to vanish. A finger put down at x 2 misses the knife, which reaches
// only from -0.25 to 0.25, and cuts nothing on the same path that otherwise pops all three.
TEST(Knife, EveryBalloonCutPopsOnceAndNoBalloonLeftWins) {
    struct Case {
        const char* what;
        std::vector<eng::Vec2> path;
        int popped;
    } const cases[] = {
        {"through all three", {kKnifeHome, {-3, 2}, {0, 2}, {3, 2}}, 3},
        {"through two", {kKnifeHome, {-3, 2}, {0, 2}}, 2},
        {"back and forth through one", {kKnifeHome, {3, 2}, {3, 0}, {3, 2}, {3, 0}}, 1},
        {"through the cloud only", {kKnifeHome, kCloud, {2, -1}}, 0},
        {"a finger beside the knife", {{2, -5}, {-3, 2}, {0, 2}, {3, 2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Party p = party(stage);
        cut(stage, c.path);
        int cutNow = 0;
        // Each true adds 1 to the count. The animators are read before the wait for kPopTime,
        // because afterwards the popped balloons are gone from their parent.
        for (auto* a : p.animators) cutNow += a->GetBool("Istrue");
        EXPECT_EQ(cutNow, c.popped);
        stage.seconds(Logic180::kPopTime + 0.1f);
        EXPECT_EQ(p.script->counter, c.popped);
        EXPECT_EQ(p.parent->transform().childCount(), 3 - c.popped);
        EXPECT_TRUE(p.cloud->activeSelf()) << "only balloons pop";
        // The win is noticed one frame after the last balloon has left the parent, so this frame
        // is needed before the check.
        stage.frames(1);
        EXPECT_EQ(stage.congratulated(), c.popped == 3);
        EXPECT_EQ(stage.health->Health, 5);
    }
}

TEST(Knife, TheLevelIsWonInTheFrameAfterTheLastBalloonGoes) {
    ChapterTwoStage stage;
    Party p = party(stage);
    cut(stage, {kKnifeHome, {-3, 2}, {0, 2}, {3, 2}});
    int frames = 0;
    // The limit of 120 frames, two seconds, ends the loop if a balloon never goes; the ASSERT
    // after it then reports that instead of the test hanging.
    while (p.parent->transform().childCount() > 0 && frames < 120) {
        EXPECT_FALSE(stage.congratulated());
        stage.frames(1);
        ++frames;
    }
    ASSERT_EQ(p.parent->transform().childCount(), 0);
    stage.frames(1);
    EXPECT_TRUE(stage.congratulated());
}

// Level 181: three basketballs beside a balloon; the knife waits at the bottom.
const eng::Vec2 kBalls[] = {{-3, 2}, {0, 2}, {3, 2}};
// This balloon lies straight between the knife's home and the middle ball, so one upward cut meets
// first something that pops and then something that does not.
constexpr eng::Vec2 kBalloon{0, -1};

struct Court {
    Logic181* script = nullptr;
    eng::GameObject* parent = nullptr;
    eng::GameObject* balls[3] = {};
};

// The parent gets four children, three balls and one balloon, so a full win means a counter of 4.
// The balls are scaled before the first frame, and the script knows them through ball1 to ball3 in
// the order of kBalls.
Court court(ChapterTwoStage& stage, float ballScale) {
    Court c;
    eng::GameObject* knife = stage.world.createObject("Knife");
    knife->transform().setPosition({kKnifeHome.x, kKnifeHome.y, 0});
    knife->addComponent<eng::Rigidbody2D>()->setGravityScale(0);
    knife->addComponent<eng::BoxCollider2D>()->setSize({0.5f, 1.2f});
    c.script = knife->addComponent<Logic181>();
    c.parent = stage.world.createObject("Balls");
    for (int i = 0; i < 3; ++i) {
        c.balls[i] = balloon(stage, "Basketball", kBalls[i], &c.parent->transform());
        c.balls[i]->transform().setLocalScale(eng::Vec3::one() * ballScale);
    }
    balloon(stage, "Ballon", kBalloon, &c.parent->transform());
    c.script->Knife = knife;
    c.script->Parent = c.parent;
    c.script->ball1 = c.balls[0];
    c.script->ball2 = c.balls[1];
    c.script->ball3 = c.balls[2];
    stage.frames(1);
    return c;
}

// One axis at 1.29 is enough even with the others at 1.5, while exactly 1.3 is not, so the limit
// itself is excluded. A ball becomes poppable by getting the tag of the balloons, which is what
// the knife looks for.
TEST(KnifeAndBalls, ABallBecomesPoppableBelowOnePointThreeInAnyAxis) {
    struct Case {
        eng::Vec3 scale;
        bool poppable;
    } const cases[] = {
        {{1.29f, 1.5f, 1.5f}, true}, {{1.5f, 1.29f, 1.5f}, true}, {{1.5f, 1.5f, 1.29f}, true},
        {{1.3f, 1.3f, 1.3f}, false}, {{1.6f, 1.6f, 1.6f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.scale.x, c.scale.y, c.scale.z}));
        ChapterTwoStage stage;
        Court court181 = court(stage, 1.6f);
        court181.balls[1]->transform().setLocalScale(c.scale);
        // The tag changes in the script's frame, not at the moment the scale is set.
        stage.frames(1);
        EXPECT_EQ(court181.balls[1]->tag() == "Ballon", c.poppable);
        EXPECT_EQ(court181.balls[0]->tag(), "Basketball");
    }
}

// Each later cut begins here, at the knife's present position, because an earlier cut has moved it
// away from home.
eng::Vec2 knifeAt(const Court& c) {
    eng::Vec3 p = c.script->Knife->transform().position();
    return {p.x, p.y};
}

// The counter goes 1 for the balloon, 2 and 3 for the two balls shrunk to 1.2, and 4 for the last
// ball, which is still at 1.6. That ball is tagged only once the other two are gone.
TEST(KnifeAndBalls, TheKnifePopsOnlyWhatIsPoppableAndTwoBallsGoneSoftenTheThird) {
    ChapterTwoStage stage;
    Court c = court(stage, 1.6f);
    cut(stage, {kKnifeHome, kBalloon, {0, 2}});
    stage.seconds(0.3f);
    EXPECT_EQ(c.script->counter, 1) << "the balloon pops, the hard ball does not";
    EXPECT_NE(c.balls[1], nullptr);
    EXPECT_EQ(c.parent->transform().childCount(), 3);
    // The scale is set directly instead of pinching; 1.2 is below the limit of 1.3, and the frame
    // that follows lets the script change the tag before the cut.
    c.balls[0]->transform().setLocalScale({1.2f, 1.2f, 1.2f});
    stage.frames(1);
    cut(stage, {knifeAt(c), {-3, 2}});
    stage.seconds(0.3f);
    EXPECT_EQ(c.script->counter, 2);
    EXPECT_EQ(c.balls[2]->tag(), "Basketball") << "one ball gone: the other two still need pinching";
    c.balls[1]->transform().setLocalScale({1.2f, 1.2f, 1.2f});
    stage.frames(1);
    cut(stage, {knifeAt(c), {0, 2}});
    stage.seconds(0.3f);
    EXPECT_EQ(c.balls[2]->tag(), "Ballon") << "two balls gone: the third at any size";
    EXPECT_FALSE(stage.congratulated());
    cut(stage, {knifeAt(c), {3, 2}});
    stage.seconds(0.3f);
    EXPECT_TRUE(stage.congratulated());
    EXPECT_EQ(c.script->counter, 4);
}

// Ten frames of 0.01 take 1.6 to 1.5 or 1.7. Forty frames of pinching would reach 1.2, but the
// ball becomes poppable at the first step below 1.3, the 31st, and stays at 1.29 from then on.
TEST(KnifeAndBalls, TwoFingersOnABallShrinkOrGrowItAHundredthAFrame) {
    struct Case {
        const char* what;
        float from, to;
        float scale;
        bool poppable;
    } const cases[] = {
        {"pinched ten frames", 300, 100, 1.5f, false},
        {"spread ten frames", 100, 300, 1.7f, false},
        {"pinched forty frames: it stops once poppable", 400, 100, 1.29f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Court court181 = court(stage, 1.6f);
        // The first finger rests on the middle ball, the second to its right.
        eng::Vec2 ball = ChapterTwoStage::screenOf(kBalls[1]);
        auto& device = ChapterTwoStage::device();
        // The number of frames comes from the expected result, 40 for a poppable ball and 10
        // otherwise, so a new row with another length needs a field of its own.
        int steps = c.poppable ? 40 : 10;
        device.fingerDown(0, ball);
        device.fingerDown(1, {ball.x + c.from, ball.y});
        // Both fingers rest for one frame before the second one moves, which gives the script a
        // starting distance. This frame must not count as a step, or the scales below would be off
        // by 0.01.
        stage.frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The second finger moves 20 pixels a frame in the short cases and 7.5 in the long
            // one, yet the step stays 0.01: the direction counts and not the distance.
            device.fingerMove(1, {ball.x + c.from + (c.to - c.from) * i / steps, ball.y});
            stage.frames(1);
        }
        device.fingerUp(1);
        device.fingerUp(0);
        stage.frames(1);
        EXPECT_NEAR(court181.balls[1]->transform().localScale().x, c.scale, 0.001f);
        EXPECT_EQ(court181.balls[1]->tag() == "Ballon", c.poppable);
    }
}

} // namespace
} // namespace game
