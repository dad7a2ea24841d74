// Level 180: the knife dragged by the finger pops every balloon it cuts.
#include "ChapterTwoStage.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic180.h"

#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

constexpr eng::Vec2 kKnifeHome{0, -5};
const eng::Vec2 kBalloons[] = {{-3, 2}, {0, 2}, {3, 2}};
constexpr eng::Vec2 kCloud{0, -1};

struct Party {
    Logic180* script = nullptr;
    eng::GameObject *knife = nullptr, *parent = nullptr;
    std::vector<eng::Animator*> animators;
    eng::GameObject* cloud = nullptr;
};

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
        for (auto* a : p.animators) cutNow += a->GetBool("Istrue");
        EXPECT_EQ(cutNow, c.popped);
        stage.seconds(Logic180::kPopTime + 0.1f);
        EXPECT_EQ(p.script->counter, c.popped);
        EXPECT_EQ(p.parent->transform().childCount(), 3 - c.popped);
        EXPECT_TRUE(p.cloud->activeSelf()) << "only balloons pop";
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
    while (p.parent->transform().childCount() > 0 && frames < 120) {
        EXPECT_FALSE(stage.congratulated());
        stage.frames(1);
        ++frames;
    }
    ASSERT_EQ(p.parent->transform().childCount(), 0);
    stage.frames(1);
    EXPECT_TRUE(stage.congratulated());
}

} // namespace
} // namespace game
