#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

class Dragger;

// A picture turned by two handles: moving the first handle up, or the second one down,
// turns it anticlockwise by `speed` degrees per pixel of drag. Let go with the picture
// turned a quarter (between 70 and 110 degrees) and the level is won half a second later;
// the handles go back after every drag.
class Level86 : public Level {
public:
    static constexpr float kWinDelay = 0.5f;
    static constexpr float kLeastAngle = 70;
    static constexpr float kMostAngle = 110;

    eng::Ref<eng::RectTransform> mainImg;
    eng::Ref<Dragger> dragger;
    eng::Ref<Dragger> dragger2;
    float speed = 2;

    void Start() override;

    // On each drag event of either handle, with that handle.
    void Moving(Dragger* d);
    // At the drag end of either handle.
    void CheckToWin();

    static bool upright(float angle) { return angle >= kLeastAngle && angle <= kMostAngle; }

private:
    static eng::Vec3 anchoredOf(const Dragger* d);
    static void putBack(Dragger* d, eng::Vec3 position);

    bool won = false;
    eng::Vec3 basePosition;
    eng::Vec3 basePosition2;
};

} // namespace game
