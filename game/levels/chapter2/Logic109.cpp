/*
 * Lets the pointer carry two things in and out of a fridge and wins when the door closes on the
 * elephant alone. A press either toggles the door or starts a carry, and the release goes to
 * letGo, which keeps the thing or sends it back. elephantIn and giraffeIn tie the steps together:
 * press clears a flag, letGo sets it, and setDoor reads both to hide the contents and schedule
 * Win.
 */
#include "game/levels/chapter2/Logic109.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <cmath>

namespace game {

bool Logic109::within(eng::Vec2 point, eng::Vec2 centre, eng::Vec2 halfSize) {
    // The edges count as inside: a centre of 2 with a half size of 1 accepts 1 to 3.
    return std::fabs(point.x - centre.x) <= halfSize.x && std::fabs(point.y - centre.y) <= halfSize.y;
}

// Closing the door here also hides whatever is marked as inside at the start.
void Logic109::Start() { setDoor(false); }

void Logic109::Update() {
    if (FrameSignals::solved()) return;
    if (eng::Input::pointerPressed()) press();
    if (carried && eng::Input::pointerHeld()) DragDepth::drag(*carried, DragDepth::kDefault);
    if (carried && eng::Input::pointerReleased()) letGo();
}

void Logic109::press() {
    const eng::Ref<eng::GameObject> pick = PointerPick::underPointer().object;
    eng::GameObject* picked = pick.get();
    if (!picked) return;
    // picked is not null at this point, so an unset door reference cannot match it.
    if (picked == Door.get() || picked == OpenDoor.get()) {
        setDoor(!doorOpen);
        return;
    }
    if (picked != Elephant.get() && picked != Giraffe.get()) return;
    carried = pick;
    // Stored before the first drag, so that a refused drop can put the thing back.
    takenFrom = picked->transform().position();
    // Cleared on lifting, not on dropping: a thing let go outside needs no further bookkeeping.
    if (picked == Elephant.get()) elephantIn = false;
    if (picked == Giraffe.get()) giraffeIn = false;
}

void Logic109::letGo() {
    eng::GameObject& thing = *carried;
    const bool isElephant = carried.get() == Elephant.get();
    // Emptied before the early returns, so the carry ends whatever the outcome; thing and
    // isElephant were read first because they depend on it.
    carried = {};
    const eng::Vec3 at = thing.transform().position();
    if (!within({at.x, at.y}, fridgeCentre, fridgeHalfSize)) return;
    if (!doorOpen) {  // it bumps into the closed door
        thing.transform().setPosition(takenFrom);
        return;
    }
    // Only the other thing can fill the fridge, as the carried one lost its flag in press.
    const bool full = isElephant ? giraffeIn : elephantIn;
    if (full) {
        thing.transform().setPosition(takenFrom);
        // If it goes back to a spot inside the fridge, it needs the flag that press cleared, or it
        // would stand there uncounted.
        if (within({takenFrom.x, takenFrom.y}, fridgeCentre, fridgeHalfSize)) (isElephant ? elephantIn : giraffeIn) = true;
        FrameSignals::failure();
        return;
    }
    thing.transform().setPosition({shelfSpot.x, shelfSpot.y, at.z});
    (isElephant ? elephantIn : giraffeIn) = true;
}

void Logic109::setDoor(bool open) {
    doorOpen = open;
    if (Door) Door->setActive(!open);
    if (OpenDoor) OpenDoor->setActive(open);
    if (Inside) Inside->setActive(open);
    // Behind a closed door nothing can be taken out.
    if (Elephant && elephantIn) Elephant->setActive(open);
    if (Giraffe && giraffeIn) Giraffe->setActive(open);
    // A drop does not call setDoor, so the elephant on the shelf wins nothing until the door is
    // closed.
    if (!open && elephantIn && !giraffeIn) Invoke("Win", kWinDelay);
}

void Logic109::Win() {
    // The door may have been opened again in the meantime.
    if (!doorOpen && elephantIn && !giraffeIn) FrameSignals::success();
}

ENGINE_REGISTER(Logic109, eng::Behaviour) {
    type.field("Door", &Logic109::Door);
    type.field("OpenDoor", &Logic109::OpenDoor);
    type.field("Inside", &Logic109::Inside);
    type.field("Elephant", &Logic109::Elephant);
    type.field("Giraffe", &Logic109::Giraffe);
    type.field("fridgeCentre", &Logic109::fridgeCentre);
    type.field("fridgeHalfSize", &Logic109::fridgeHalfSize);
    type.field("shelfSpot", &Logic109::shelfSpot);
    type.field("doorOpen", &Logic109::doorOpen);
    type.field("elephantIn", &Logic109::elephantIn);
    type.field("giraffeIn", &Logic109::giraffeIn);
    type.op("Win", &Logic109::Win);
}

} // namespace game
