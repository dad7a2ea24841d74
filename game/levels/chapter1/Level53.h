#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

class ZoomInZoomOut;

// A board stretched upwards by any two-finger gesture (it never shrinks) and an arrow
// shot at it: check plays the arrow's "win" tween when the board is at least `reqScale`
// tall, its "fail" tween otherwise; the tweens' ends win or fail the level.
class Level53 : public Level {
public:
    static constexpr const char* kWinTween = "win";
    static constexpr const char* kFailTween = "fail";

    eng::Ref<eng::RectTransform> arrow;
    eng::Ref<eng::RectTransform> board;
    float reqScale = 1.8f;
    float ScaleUpSpeed = 10;
    eng::Ref<ZoomInZoomOut> zoomScript;

    // On every zoom event of `zoomScript`.
    void ScaleBoard();
    // The check button.
    void CheckToWin();

    bool tallEnough() const;
};

} // namespace game
