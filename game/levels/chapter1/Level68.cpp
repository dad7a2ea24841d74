/*
 * Keeps no progress of its own: the sibling order records the pick-ups, and each drag end tests
 * contact and order afresh. A wrong stack therefore costs nothing and can be rearranged by lifting
 * pieces again.
 */
#include "game/levels/chapter1/Level68.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/levels/chapter1/CornerTest.h"

#include <algorithm>

namespace game {

void Level68::StartMoveObj(eng::GameObject* piece) {
    if (piece) piece->transform().setAsLastSibling();
}

void Level68::CheckToWin() {
    if (!bun0) {
        eng::Log::error("Level68: no base to stack on.");
        return;
    }
    // Contact is tested first because it also rejects unset pieces, which the order test
    // dereferences without a check.
    if (!everyPieceTouchesTheBase() || !stackedInOrder()) return;
    if (GameManager* manager = GameManager::Instance()) manager->LevelClear();
}

bool Level68::everyPieceTouchesTheBase() const {
    return std::all_of(otherRects.begin(), otherRects.end(), [this](const eng::Ref<eng::RectTransform>& piece) {
        return piece && CornerTest::touches(*piece, *bun0);
    });
}

bool Level68::stackedInOrder() const {
    // Index 0 is the base's, so piece j must be child j + 1. Three pieces in order sit at 1, 2, 3;
    // lifting the first again gives 3, 1, 2, and the test fails at once.
    for (std::size_t j = 0; j < otherRects.size(); ++j)
        if (otherRects[j]->siblingIndex() != static_cast<int>(j) + 1) return false;
    return true;
}

ENGINE_REGISTER(Level68, Level) {
    type.field("bun0", &Level68::bun0);
    type.field("otherRects", &Level68::otherRects);
    type.op("StartMoveObj", &Level68::StartMoveObj);
    type.opNoArg("CheckToWin", &Level68::CheckToWin);
}

} // namespace game
