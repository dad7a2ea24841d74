/*
 * Judges a sideways swipe by comparing where the picture is released with where it lay when the
 * level started. Start must run before the first release, since both the distance test and the way
 * back use the position it records. A win locks the picture and sets a latch, so later releases
 * change nothing.
 */
#include "game/levels/chapter1/Level60.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/device/Device.h"
#include "game/core/GameManager.h"
#include "game/toolkit/Dragger.h"

#include <cmath>

namespace game {

void Level60::Start() {
    Level::Start();
    if (swipeRect) basePosition = swipeRect->position();
    else eng::Log::error("Level60: the picture to swipe (swipeRect) is not set.");
}

void Level60::CheckToWin() {
    if (won || !swipeRect) return;
    // Only x counts, and the limit itself is too short: from x = 100, a release at 121 or 79 wins,
    // one at 120 costs a try.
    if (std::fabs(swipeRect->position().x - basePosition.x) > kMinSwipe) {
        if (auto* dragger = swipeRect->gameObject().getComponent<Dragger>()) dragger->AllowDrag(false);
        won = true;
        WaitAndWin(kWinDelay);
        return;
    }
    if (LoseTry()) {
        if (GameManager* manager = GameManager::Instance()) manager->LevelFail();
    }
    swipeRect->setPosition(basePosition);
    eng::Device::vibrate();
}

ENGINE_REGISTER(Level60, Level) {
    type.field("swipeRect", &Level60::swipeRect);
    type.field("basePosition", &Level60::basePosition);
    type.opNoArg("CheckToWin", &Level60::CheckToWin);
}

} // namespace game
