/*
 * Checks the orientation every frame and latches the first landscape left, so the win is scheduled
 * once even while the phone stays turned.
 */
#include "game/levels/chapter1/Level57.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace game {

void Level57::Update() {
    if (won || eng::Input::deviceOrientation() != eng::DeviceOrientation::LandscapeLeft) return;
    won = true;
    if (winImage) winImage->setActive(true);
    WaitAndWin(kWinDelay);
}

ENGINE_REGISTER(Level57, Level) { type.field("winImage", &Level57::winImage); }

} // namespace game
