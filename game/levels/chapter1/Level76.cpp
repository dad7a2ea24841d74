/*
 * Tests the items against the basket after each drag and ends the level once, by a delayed fail or
 * a delayed win. The finished flag is set before either delay starts, so a drag made during the
 * wait cannot schedule a second ending.
 */
#include "game/levels/chapter1/Level76.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/levels/chapter1/CornerTest.h"
#include "game/levels/chapter1/PieceLock.h"

namespace game {

void Level76::CheckToWin() {
    if (gamefinished) return;
    if (!apple || !carrot || !pineApple || !basket) {
        eng::Log::error("Level76: the apple, the carrot, the pineapple and the basket must all be set.");
        return;
    }
    // The carrot is tested first so that a basket holding all three items fails instead of
    // winning.
    if (inBasket(carrot)) {
        gamefinished = true;
        showFailPanel = true;
        WaitAndFail(0.1f);
        return;
    }
    if (inBasket(apple) && inBasket(pineApple)) {
        gamefinished = true;
        // The carrot is locked too, so that nothing can be dragged into or out of the basket
        // during the wait.
        for (auto* item : {apple.get(), carrot.get(), pineApple.get()}) PieceLock::stopDragging(*item);
        WaitAndWin(2);
    }
}

// Dereferences both rectangles, so it may be called only after the null checks in CheckToWin.
bool Level76::inBasket(const eng::Ref<eng::RectTransform>& item) const { return CornerTest::inside(*item, *basket); }

ENGINE_REGISTER(Level76, Level) {
    type.field("apple", &Level76::apple);
    type.field("carrot", &Level76::carrot);
    type.field("pineApple", &Level76::pineApple);
    type.field("basket", &Level76::basket);
    type.opNoArg("CheckToWin", &Level76::CheckToWin);
}

} // namespace game
