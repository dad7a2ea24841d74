/*
 * Drags whichever of three named objects the press hit, and in each frame measures how far the
 * onion is from where it lay at the start. Going past that distance swaps the pictures and starts
 * the win, once.
 */
#include "game/levels/chapter2/Logic119.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {
namespace {

bool movable(const PointerPick& pick) {
    return pick.objectNamed("Onion") || pick.objectNamed("Bottle") || pick.objectNamed("Teddy");
}

} // namespace

void Logic119::Start() {
    if (Onion) onionStart_ = Onion->transform().position();
    LevelObjects::show(Crying, true);
    LevelObjects::show(Happy, false);
}

void Logic119::Update() {
    if (eng::Input::pointerPressed()) {
        const PointerPick pick = PointerPick::underPointer();
        if (movable(pick)) held_ = pick.object;
    }
    if (eng::Input::pointerHeld() && held_) DragDepth::drag(*held_, kDepth);
    if (eng::Input::pointerReleased()) held_.reset();
    // Checked in every frame and not just on release, so the baby can calm down in the middle of a
    // drag. The distance is a straight line: 1.5 across and 1.5 up make about 2.12, which is
    // enough.
    if (!calmed_ && Onion && (Onion->transform().position() - onionStart_).length() > kFarAway) calm();
}

void Logic119::calm() {
    calmed_ = true;
    LevelObjects::show(Crying, false);
    LevelObjects::show(Happy, true);
    StartRoutine(LevelObjects::succeedAfter(kWinDelay));
}

ENGINE_REGISTER(Logic119, eng::Behaviour) {
    type.field("Onion", &Logic119::Onion);
    type.field("Crying", &Logic119::Crying);
    type.field("Happy", &Logic119::Happy);
}

} // namespace game
