#pragma once
#include "engine/core/Reflect.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

// The chapter-1 play scene with level 1 played by a level class of its own: build
// its objects on `levelObject`, then start().
template <class L>
class ChapterOneLevel : public ::testing::Test {
protected:
    ChapterOneLevel() {
        levelObject = scene.world.createObject("Level", &scene.levels[0]->transform().parent()->transform(), true);
        levelObject->setActive(false);
        level = levelObject->template addComponent<L>();
        scene.manager->_levels[0] = level;
    }

    eng::GameObject* part(const std::string& name, eng::GameObject* parent = nullptr) {
        return scene.world.createObject(name, &(parent ? parent : levelObject)->transform(), true);
    }
    void start(int hearts = 5) {
        HeartsSystem::setHeartsLeft(hearts);
        scene.start(0);
        ASSERT_EQ(&scene.playedLevel(), level);
    }
    bool won() const { return scene.shown(scene.hud->winPanel); }
    bool failed() const { return scene.shown(scene.hud->failPanel); }

    ChapterOneScene scene;
    eng::GameObject* levelObject = nullptr;
    L* level = nullptr;
};

} // namespace game::testing
