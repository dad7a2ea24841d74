/*
 * Gives one keypad several check operations, each with its own code, all passing through the same
 * judgement. The button's binding therefore decides which answer counts.
 */
#include "game/levels/chapter2/Logic102.h"

#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/flow/HealthState.h"

namespace game {

void Logic102::Start() {
    if (HealthState* health = HealthState::instance()) health->ChangeHealth(0);
}

// The codes are compared as text against the whole entry: for Check134, "39" succeeds while "3"
// costs a heart.
void Logic102::Check() { judge("13"); }
void Logic102::Check103() { judge("4"); }
void Logic102::Check134() { judge("39"); }
void Logic102::Check160() { judge("12"); }
void Logic102::Check161() { judge("67"); }
void Logic102::Check177() { judge("9"); }

void Logic102::judge(const char* code) {
    // The entry is not cleared on either outcome, so after a wrong try the player has to delete it
    // before typing afresh.
    if (entered(code))
        FrameSignals::success();
    else
        FrameSignals::loseHeart();
}

ENGINE_REGISTER(Logic102, KeypadLogic) {
    type.field("LevelClear", &Logic102::LevelClear);
    type.field("isHint", &Logic102::isHint);
    type.op("Check", &Logic102::Check);
    type.op("Check103", &Logic102::Check103);
    type.op("Check134", &Logic102::Check134);
    type.op("Check160", &Logic102::Check160);
    type.op("Check161", &Logic102::Check161);
    type.op("Check177", &Logic102::Check177);
    type.op("Hint", &Logic102::Hint);
}

} // namespace game
