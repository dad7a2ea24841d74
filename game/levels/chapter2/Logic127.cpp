/*
 * Lets the pointer drag the sun and checks its x in each frame. Beyond either edge fallNight()
 * swaps the pictures and pushes the sun outwards, and it is called again for as long as the sun is
 * out there.
 */
#include "game/levels/chapter2/Logic127.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"
#include "game/levels/chapter2/SlideAway.h"

namespace game {
void Logic127::Start() {
    LevelObjects::show(Sleep, true);
    LevelObjects::show(Awake, false);
    LevelObjects::show(Night, false);
}

void Logic127::Update() {
    if (eng::Input::pointerPressed() && PointerPick::underPointer().objectNamed("Sun")) isMoving = true;
    // fallNight() hides Sleep, which ends the drag, so the finger cannot pull the sun back.
    if (eng::Input::pointerHeld() && isMoving && Sleep && Sleep->activeSelf() && Sun) DragDepth::drag(*Sun, kDepth);
    if (eng::Input::pointerReleased()) isMoving = false;

    if (!Sun) return;
    const float x = Sun->transform().position().x;
    if (x > kRightEdge || x < kLeftEdge) fallNight();
}

void Logic127::fallNight() {
    LevelObjects::show(Sleep, false);
    LevelObjects::show(Awake, true);
    LevelObjects::show(Night, true);
    SlideAway::outwards(*Sun);
    // The lines above repeat in each frame to keep the sun sliding; the win routine below must
    // start only once.
    if (nightFallen_) return;
    nightFallen_ = true;
    StartRoutine(LevelObjects::succeedAfter(2.f));
}

ENGINE_REGISTER(Logic127, eng::Behaviour) {
    type.field("Sleep", &Logic127::Sleep);
    type.field("Awake", &Logic127::Awake);
    type.field("Sun", &Logic127::Sun);
    type.field("Night", &Logic127::Night);
    type.field("LevelChangeImage", &Logic127::LevelChangeImage);
}

} // namespace game
