#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

// A picture to swipe sideways: let go more than `kMinSwipe` to either side of where it
// started, it stays there and the level is won two seconds later; a shorter swipe costs
// a try, buzzes the phone and sends the picture back.
class Level60 : public Level {
public:
    static constexpr float kMinSwipe = 20;
    static constexpr float kWinDelay = 2;

    eng::Ref<eng::RectTransform> swipeRect;
    eng::Vec3 basePosition;

    void Start() override;
    // At the end of each drag of `swipeRect`.
    void CheckToWin();

private:
    bool won = false;
};

} // namespace game
