/*
 * Checks on every step that the scene has a frame, or has none in "Menu", and opens the
 * out-of-health panel while the health is 0. One instance lives through scene changes, so it can
 * make a new frame after a scene load has taken the old one away.
 */
#include "game/flow/GameManage.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/HealthState.h"

namespace game {
namespace {

constexpr const char* kLevelSelectScene = "Menu";
constexpr int kSplashBuildIndex = 0;

} // namespace

eng::Ref<GameManage> GameManage::instance_;

void GameManage::Awake() {
    if (instance_ && instance_.get() != this) {
        world().destroy(&gameObject());
        return;
    }
    instance_ = this;
}

void GameManage::Start() {
    // A duplicate that Awake has marked for destruction must not be kept across scenes, hence the
    // check.
    if (instance_.get() == this) world().dontDestroyOnLoad(&gameObject());
}

void GameManage::Update() {
    if (instance_.get() != this) return;
    keepFrame();
    // Looked up only after keepFrame, which may just have made or destroyed the frame.
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    const HealthState* health = HealthState::instance();
    if (frame && health && health->Health == 0 && world().activeSceneIndex() != kSplashBuildIndex)
        showOutOfHealth(*frame);
}

bool GameManage::inMenu() const { return world().activeSceneName() == kLevelSelectScene; }

void GameManage::keepFrame() {
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    if (inMenu() && frame) {
        world().destroy(&frame->gameObject());
        return;
    }
    if (!frame && !inMenu()) eng::SceneLoader::instantiate(world(), CanvasBackground);
}

void GameManage::showOutOfHealth(BackgroundBehaviour& frame) const {
    if (frame.over) frame.over->setActive(true);
    if (frame.bg) frame.bg->setActive(false);
}

ENGINE_REGISTER(GameManage, eng::Behaviour) { type.field("CanvasBackground", &GameManage::CanvasBackground); }

} // namespace game
