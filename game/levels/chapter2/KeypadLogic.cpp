/*
 * Trims the entry and copies it to the display every frame; the keys themselves only change the
 * string.
 */
#include "game/levels/chapter2/KeypadLogic.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

namespace game {

void KeypadLogic::Update() {
    // Keys append without a limit, so the surplus is cut here: with a cap of 4, "81135" becomes
    // "8113". The test matters because resize would pad a shorter entry with null characters.
    if (cacheInput.size() > cap_) cacheInput.resize(cap_);
    if (Answer) Answer->text = cacheInput;
}

ENGINE_REGISTER(KeypadLogic, eng::Behaviour) {
    type.field("Answer", &KeypadLogic::Answer);
    type.field("cacheInput", &KeypadLogic::cacheInput);
    type.op("One", &KeypadLogic::One);
    type.op("Two", &KeypadLogic::Two);
    type.op("Three", &KeypadLogic::Three);
    type.op("Four", &KeypadLogic::Four);
    type.op("Five", &KeypadLogic::Five);
    type.op("Six", &KeypadLogic::Six);
    type.op("Seven", &KeypadLogic::Seven);
    type.op("Eight", &KeypadLogic::Eight);
    type.op("Nine", &KeypadLogic::Nine);
    type.op("Zero", &KeypadLogic::Zero);
    type.op("Delete", &KeypadLogic::Delete);
}

} // namespace game
