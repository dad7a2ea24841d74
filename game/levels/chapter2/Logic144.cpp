/*
 * Shares one pointer between the bulb and the switches: a press on the bulb starts a drag, a press
 * on another collider goes to flip(). The two halves meet only in isBulbDropped and isON, which
 * are tested at the start of Update, so a tap or a drop counts one frame later.
 */
#include "game/levels/chapter2/Logic144.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"
#include "game/levels/chapter2/SlideAway.h"

namespace game {
namespace {

void light(const eng::Ref<eng::Toggle>& lamp, bool on) {
    if (lamp) lamp->setIsOn(on);
}

} // namespace

void Logic144::Update() {
    if (isBulbDropped && isON && !successDue_) {
        // Set before the routine starts because both conditions can stay true in later frames, and
        // each of those would start another delayed win.
        successDue_ = true;
        StartRoutine(LevelObjects::succeedAfter(1.f));
    }
    if (eng::Input::pointerPressed()) {
        if (const PointerPick pick = PointerPick::underPointer()) {
            const std::string& name = pick.collider->name();
            if (name == "Bulb")
                isMoving = true;
            else
                flip(*pick.object, name);
        }
    }
    if (isMoving && !isBulbDropped && Bulb) DragDepth::drag(*Bulb, kDepth);
    if (eng::Input::pointerReleased()) isMoving = false;
    if (!Bulb) return;
    const float x = Bulb->transform().position().x;
    // Either side counts: x = 2.5 and x = -2.5 both slide the bulb outwards, again in each frame
    // until it is 5 or more from the middle. The flag set here also ends the drag, so the finger
    // cannot pull the bulb back.
    if ((x > kOutFrom && x < kOutTo) || (x > -kOutTo && x < -kOutFrom)) {
        SlideAway::outwards(*Bulb);
        isBulbDropped = true;
    }
}

void Logic144::flip(eng::GameObject& switchObject, const std::string& name) {
    const bool known = name == "Switch" || name == "Switch (1)" || name == "Switch (2)" || name == "Switch (3)";
    // Other colliders reach this method too, so they must be turned away before the rotation.
    if (!known) return;
    switchObject.transform().rotate({0, 0, 180});
    if (name == "Switch") {
        // Each switch keeps its own state, while the lamps show only the latest tap. With this one
        // on, tapping "Switch (3)" twice leaves bulb1 and bulb2 dark, yet isON is still true and
        // still counts for the win.
        isON = !isON;
        light(bulb1, isON);
        light(bulb2, isON);
        light(bulb3, false);
    } else if (name == "Switch (1)") {
        isON1 = !isON1;
        light(bulb1, isON1);
        light(bulb3, false);
        light(bulb2, false);
    } else if (name == "Switch (2)") {
        isON2 = !isON2;
        light(bulb3, false);
        light(bulb1, false);
        light(bulb2, isON2);
    } else {
        isON3 = !isON3;
        light(bulb1, isON3);
        light(bulb2, false);
    }
}

ENGINE_REGISTER(Logic144, eng::Behaviour) {
    type.field("bulb1", &Logic144::bulb1);
    type.field("bulb2", &Logic144::bulb2);
    type.field("bulb3", &Logic144::bulb3);
    type.field("Bulb", &Logic144::Bulb);
    type.field("isON", &Logic144::isON);
    type.field("isON1", &Logic144::isON1);
    type.field("isON2", &Logic144::isON2);
    type.field("isON3", &Logic144::isON3);
}

} // namespace game
