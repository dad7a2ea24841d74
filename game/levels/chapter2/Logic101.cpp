/*
 * Judges the keypad entry against a fixed code for each check operation, and reveals the hint on
 * request. The checks differ only in the code they pass to judge, which signals either success or
 * a lost heart.
 */
#include "game/levels/chapter2/Logic101.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/flow/FrameSignals.h"
#include "game/flow/HealthState.h"

namespace game {

void Logic101::Start() {
    if (HealthState* health = HealthState::instance()) health->ChangeHealth(0);
}

// The entry must match in full, so checking after only "811" costs a heart.
void Logic101::Check() { judge("8113"); }
void Logic101::Check140() { judge("1024"); }

// A wrong entry only costs the heart: the entry stays and the player types on.
void Logic101::judge(const char* code) {
    if (entered(code))
        FrameSignals::success();
    else
        FrameSignals::loseHeart();
}

void Logic101::Hint() {
    // Only this flag flips on a repeated call; the objects below are set to the same state again,
    // so the hint stays open.
    isHint = !isHint;
    if (answer) answer->setActive(true);
    if (sign) sign->setActive(true);
    if (questionM) questionM->setActive(false);
    // Black at a quarter opacity, replacing the picture's colour. A grid without an Image is left
    // as it is.
    if (grid)
        if (auto* picture = grid->getComponent<eng::Image>()) picture->color = eng::Color{0, 0, 0, 0.25f};
}

ENGINE_REGISTER(Logic101, KeypadLogic) {
    type.field("answer", &Logic101::answer);
    type.field("grid", &Logic101::grid);
    type.field("sign", &Logic101::sign);
    type.field("questionM", &Logic101::questionM);
    type.field("LevelChangeScreen", &Logic101::LevelChangeScreen);
    type.field("LevelClear", &Logic101::LevelClear);
    type.field("isHint", &Logic101::isHint);
    type.op("Check", &Logic101::Check);
    type.op("Check140", &Logic101::Check140);
    type.op("Hint", &Logic101::Hint);
}

} // namespace game
