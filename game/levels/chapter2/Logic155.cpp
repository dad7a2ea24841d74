/*
 * Compares the typed text with one accepted phrase each time Check runs; the match is exact, so
 * another case or an extra space fails.
 */
#include "game/levels/chapter2/Logic155.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/InputField.h"

namespace game {

void Logic155::Check() {
    if (Answer && Answer->text() == kAccepted && LevelChangeImage) LevelChangeImage->setActive(true);
}

ENGINE_REGISTER(Logic155, eng::Behaviour) {
    type.field("LevelChangeImage", &Logic155::LevelChangeImage);
    type.field("Answer", &Logic155::Answer);
    type.op("Check", &Logic155::Check);
}

} // namespace game
