#pragma once
#include "engine/anim/AnimationSystem.h"
#include "tests/game/toolkit/DragStage.h"

#include <string>

namespace game::testing {

// A drag stage whose level 1 is played by the level class L: its pictures are 100 x 100
// elements of the overlay canvas (placed from the screen centre) built by the test
// before play(), with tweens running. won() and failed() read the HUD's panels.
template <class L>
class LevelStage : public DragStage {
protected:
    LevelStage() {
        eng::GameObject* o =
            scene.world.createObject("PlayedLevel", &scene.levels[0]->transform().parent()->transform(), true);
        o->setActive(false);
        level = o->addComponent<L>();
        scene.manager->_levels[0] = level;
        scene.world.addSystem(&animation_);
    }
    ~LevelStage() override {
        scene.world.clear();
        scene.world.removeSystem(&animation_);
    }

    void play(int hearts = 5) {
        HeartsSystem::setHeartsLeft(hearts);
        scene.start(0);
        ASSERT_EQ(&scene.playedLevel(), level);
    }

    // A picture the finger can drag that counts no moves, as every piece of these levels.
    Dragger* freePiece(const std::string& name, eng::Vec2 at) {
        Dragger* d = piece(name, at);
        d->incMoveOnDragEnd = false;
        return d;
    }
    eng::RectTransform* area(const std::string& name, eng::Vec2 at, eng::Vec2 size = {100, 100}) {
        auto& r = static_cast<eng::RectTransform&>(element(name, at)->transform());
        r.setSize(size);
        return &r;
    }
    void moveTo(eng::Component& c, eng::Vec2 anchored) { rectOf(c).anchoredPosition = anchored; }

    bool won() const { return scene.shown(scene.hud->winPanel); }
    // How often the played level (level 1) sent its analytics event of that kind.
    int levelEvents(const std::string& what) const {
        int count = 0;
        for (const auto& name : scene.eventNames()) count += name == "Level 1 " + what;
        return count;
    }
    bool failed() const { return scene.shown(scene.hud->failPanel); }

    L* level = nullptr;

private:
    eng::AnimationSystem animation_;
};

} // namespace game::testing
