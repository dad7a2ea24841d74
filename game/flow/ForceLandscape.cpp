/*
 * Polls the device orientation on every step and shows forcePanel for any reading other than the
 * two landscape ones, so portrait and all other readings show it too.
 */
#include "game/flow/ForceLandscape.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace game {

void ForceLandscape::Update() {
    if (!forcePanel) return;
    const eng::DeviceOrientation held = eng::Input::deviceOrientation();
    const bool landscape =
        held == eng::DeviceOrientation::LandscapeLeft || held == eng::DeviceOrientation::LandscapeRight;
    forcePanel->setActive(!landscape);
}

ENGINE_REGISTER(ForceLandscape, eng::Behaviour) { type.field("forcePanel", &ForceLandscape::forcePanel); }

} // namespace game
