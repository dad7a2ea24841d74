// Level 13 rests on its drawing: the first four gears of the train mesh, tooth in tooth,
// and the last one stands just apart from the fourth, so that it cannot turn. The
// walkthroughs only tap the answer cards, so the shipped layout is checked here.
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace game {
namespace {

class Level13Gears : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        eng::Log::setEchoToStderr(false);
        const auto content = eng::UserPaths::contentDir();
        eng::SceneLoader::setTemplateDir(content / "templates");
        world = new eng::World;
        world->setSceneList(eng::SceneList::fromEntries({{"GamePlay", (content / "scenes" / "GamePlay.json").string()}}));
        ASSERT_TRUE(world->loadSceneNow("GamePlay"));
    }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
        eng::SceneLoader::setTemplateDir({});
        eng::Log::setEchoToStderr(true);
    }

    // How far apart the rims of two gears are: below 0 their teeth overlap.
    static float rimGap(int first, int second) {
        const eng::RectTransform& a = gear(first);
        const eng::RectTransform& b = gear(second);
        const float centres = std::hypot(a.anchoredPosition.x - b.anchoredPosition.x,
                                         a.anchoredPosition.y - b.anchoredPosition.y);
        return centres - (a.sizeDelta.x + b.sizeDelta.x) / 2;
    }

    static inline eng::World* world = nullptr;

private:
    static const eng::RectTransform& gear(int number) {
        auto* manager = world->findObjectOfType<GameManager>(true);
        if (!manager) throw std::runtime_error("the play scene has no GameManager");
        const std::string name = "Gear" + std::to_string(number);
        const eng::Transform* found = manager->_levels.at(12)->gameObject().transform().find(name);
        const eng::RectTransform* rect = found ? found->asRect() : nullptr;
        if (!rect) throw std::runtime_error("level 13 has no " + name);
        return *rect;
    }
};

TEST_F(Level13Gears, TheFirstFourMeshAndTheLastStandsApart) {
    struct Pair {
        int first, second;
        bool meshes;
    };
    const Pair pairs[] = {{1, 2, true}, {2, 3, true}, {3, 4, true}, {4, 5, false}};
    // A tooth is about a tenth of a gear's width: meshing gears overlap by most of one.
    for (const Pair& p : pairs) {
        const float gap = rimGap(p.first, p.second);
        if (p.meshes)
            EXPECT_LT(gap, -20) << "gears " << p.first << " and " << p.second << " do not mesh";
        else
            EXPECT_GT(gap, 0) << "gears " << p.first << " and " << p.second << " touch";
    }
}

TEST_F(Level13Gears, TheLastGearTouchesNoOtherGear) {
    for (int other = 1; other <= 3; ++other) EXPECT_GT(rimGap(other, 5), 0) << "gear " << other;
}

} // namespace
} // namespace game
