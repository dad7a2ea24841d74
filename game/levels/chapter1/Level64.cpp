/*
 * Keeps one flag per apple for whether its latest drop was in the band, and wins when all four are
 * set. appId has to run before CheckToWin, because the drop brings only a transform and the stored
 * id decides which flag it updates. An apple dropped outside again clears its flag.
 */
#include "game/levels/chapter1/Level64.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"

namespace game {

void Level64::appId(int Id) { appleId = Id; }

void Level64::CheckToWin(eng::Transform* applepos) {
    if (won) return;
    // An id outside 1 to 4 has no flag: nothing is updated, but the four flags are still tested
    // below.
    if (bool* flag = bandFlag(appleId)) {
        if (!applepos || !minVal || !maxVal) {
            eng::Log::error("Level64: an apple and both edges of the band are needed.");
            return;
        }
        *flag = inBand(*applepos);
    }
    if (apple1Atpos && apple2Atpos && apple3Atpos && apple4Atpos) {
        won = true;
        WaitAndWin(1);
    }
}

bool* Level64::bandFlag(int id) {
    switch (id) {
    case 1: return &apple1Atpos;
    case 2: return &apple2Atpos;
    case 3: return &apple3Atpos;
    case 4: return &apple4Atpos;
    default: return nullptr;
    }
}

bool Level64::inBand(const eng::Transform& applepos) const {
    const float y = applepos.position().y;
    // Both edges belong to the band: with maxVal at 100 and minVal at 300, heights 100 and 300
    // pass and 301 does not. With the two marks swapped no height would pass.
    return maxVal->position().y <= y && y <= minVal->position().y;
}

ENGINE_REGISTER(Level64, Level) {
    type.field("_apples", &Level64::_apples);
    type.field("minVal", &Level64::minVal);
    type.field("maxVal", &Level64::maxVal);
    type.field("apple1", &Level64::apple1);
    type.field("apple2", &Level64::apple2);
    type.field("apple3", &Level64::apple3);
    type.field("apple4", &Level64::apple4);
    type.field("apple1Atpos", &Level64::apple1Atpos);
    type.field("apple2Atpos", &Level64::apple2Atpos);
    type.field("apple3Atpos", &Level64::apple3Atpos);
    type.field("apple4Atpos", &Level64::apple4Atpos);
    type.op("appId", &Level64::appId);
    type.op("CheckToWin", &Level64::CheckToWin);
}

} // namespace game
