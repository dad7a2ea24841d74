/*
 * Start deals each picture one of two faces at random, and WinStatus later judges whatever faces
 * the pictures show at that moment.
 */
#include "game/levels/chapter1/Level20.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"

#include <algorithm>

namespace game {

void Level20::Start() {
    Level::Start();
    // Each picture is drawn by itself, so a deal can come out all sp1 and be a win already.
    for (auto& picture : images)
        if (picture) picture->sprite = eng::Random::Range(0, 2) == 0 ? sp1 : sp2;
}

void Level20::WinStatus() {
    // Only sp2 counts as wrong; empty entries are passed over.
    const bool anyWrong = std::any_of(images.begin(), images.end(),
                                      [this](const eng::Ref<eng::Image>& p) { return p && p->sprite == sp2; });
    GameManager* manager = GameManager::Instance();
    if (anyWrong) {
        // The try is spent before the failure is announced, and even when there is no manager.
        LoseTry();
        if (manager) manager->LevelFail();
        return;
    }
    if (manager) manager->LevelClear();
}

ENGINE_REGISTER(Level20, Level) {
    type.field("images", &Level20::images);
    type.field("sp1", &Level20::sp1);
    type.field("sp2", &Level20::sp2);
    type.opNoArg("WinStatus", &Level20::WinStatus);
}

} // namespace game
