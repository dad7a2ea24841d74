/*
 * Handles the result overlay's buttons by build index. All of them except Menu store a resume
 * label before they load a scene, and the main menu later reads that label to continue the
 * chapter.
 */
#include "game/flow/LevelChange.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameServices.h"
#include "game/flow/BackgroundBehaviour.h"

#include <string>

namespace game {
namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr int kSplashBuildIndex = 0;

std::string levelEvent(int label, const char* what) { return "Chapter2 Level " + std::to_string(label) + " " + what; }

} // namespace

int LevelChange::activeBuildIndex() const { return world().activeSceneIndex(); }

void LevelChange::storeResumePoint(int label) { eng::Preferences::setInt(kResumeKey, label); }

void LevelChange::Next() {
    // The index doubles as the next level's label: leaving index 5 (label 4) stores 5 and loads
    // index 6, which holds label 5. The events likewise report 4 completed and 5 started.
    const int b = activeBuildIndex();
    storeResumePoint(b);
    world().loadScene(b + 1);
    GameServices::sendEvent(levelEvent(b - 1, "Completed"), " Chapter2 Level Completed", b - 1);
    GameServices::sendEvent(levelEvent(b, "started"), " Chapter2 Level started", b);
}

void LevelChange::Nexxt() {
    if (BackgroundBehaviour* frame = BackgroundBehaviour::instance()) frame->video();
    const int b = activeBuildIndex();
    storeResumePoint(b);
    world().loadScene(b + 1);
}

void LevelChange::Retry() {
    const int b = activeBuildIndex();
    storeResumePoint(b);
    world().loadScene(b);
    GameServices::sendEvent(levelEvent(b - 1, "Restart"), " Chapter2 Level Restart", b - 1);
}

void LevelChange::lastlevel() {
    // From the last level this stores 101, above the last label 100, which
    // MainMenu::startChapterTwo takes as a finished chapter and resets to 1.
    storeResumePoint(activeBuildIndex());
    world().loadScene(kMainMenuScene);
}

void LevelChange::Menu() { world().loadScene(kSplashBuildIndex); }

ENGINE_REGISTER(LevelChange, eng::Behaviour) {
    type.op("Next", &LevelChange::Next);
    type.op("Nexxt", &LevelChange::Nexxt);
    type.op("Retry", &LevelChange::Retry);
    type.op("lastlevel", &LevelChange::lastlevel);
    type.op("Menu", &LevelChange::Menu);
}

} // namespace game
