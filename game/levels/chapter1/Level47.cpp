/*
 * Turns the bottle by drag events and switches the shake detector on or off each frame by the
 * bottle's angle. Start must run first, since it finds the detector and stores the bottle's
 * position, to which the dragged object later returns.
 */
#include "game/levels/chapter1/Level47.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/toolkit/Acceleratometer.h"
#include "game/toolkit/Dragger.h"

namespace game {

void Level47::Start() {
    Level::Start();
    if (bottleRect) basePosition = bottleRect->position();
    else eng::Log::error("Level47: the bottle must be set.");
    acceleratometer = gameObject().getComponent<Acceleratometer>();
}

void Level47::Update() {
    if (acceleratometer) acceleratometer->setEnabled(upsideDown());
}

bool Level47::upsideDown() const {
    if (!bottleRect) return false;
    const float angle = bottleRect->eulerAngles().z;
    // Exactly 160 or 200 degrees does not count.
    return angle > kUpsideDownFrom && angle < kUpsideDownTo;
}

void Level47::RotateBottle() {
    if (!bottleRect || !dragger) return;
    // Degrees for this event: at speed 5, a frame of 0.02 seconds and a drag of 30 give 3.
    bottleRect->rotate({0, 0, rotaionSpeed * eng::Time::delta() * dragger->deltaMag});
}

void Level47::ReturnToBase() {
    if (dragger) dragger->transform().setPosition(basePosition);
}

void Level47::CheckToWin() {
    // Update keeps the detector on after the win while the bottle stays inverted, so a further
    // shake must not start a second delay.
    if (won) return;
    if (dragger) dragger->gameObject().setActive(false);
    won = true;
    WaitAndWin(kWinDelay);
}

ENGINE_REGISTER(Level47, Level) {
    type.field("bottleRect", &Level47::bottleRect);
    type.field("dragger", &Level47::dragger);
    type.field("rotaionSpeed", &Level47::rotaionSpeed);
    type.opNoArg("RotateBottle", &Level47::RotateBottle);
    type.opNoArg("ReturnToBase", &Level47::ReturnToBase);
    type.opNoArg("CheckToWin", &Level47::CheckToWin);
}

} // namespace game
