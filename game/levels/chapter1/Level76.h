#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

// A basket to fill with the fruit only: the apple and the pineapple inside win, the
// carrot inside fails at once, whatever else the basket holds.
class Level76 : public Level {
public:
    eng::Ref<eng::RectTransform> apple;
    eng::Ref<eng::RectTransform> carrot;
    eng::Ref<eng::RectTransform> pineApple;
    eng::Ref<eng::RectTransform> basket;

    // After each drag of an item.
    void CheckToWin();

private:
    bool inBasket(const eng::Ref<eng::RectTransform>& item) const;

    bool gamefinished = false;
};

} // namespace game
