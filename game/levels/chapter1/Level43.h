#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class GameObject;
class RectTransform;
class TweenAnimation;
} // namespace eng

namespace game {

// A ball bowled at the pins: go rolls it, and only a ball at least `reqSize` wide
// (horizontal scale) knocks them all down; a smaller one knocks half of them and the
// level fails a second later. The ball grows while it is dragged (GrowBall).
class Level43 : public Level {
public:
    static constexpr float kWinDelay = 1.5f;
    static constexpr float kFailDelay = 1;

    eng::Ref<eng::RectTransform> ball;
    float reqSize = 2;
    eng::Ref<eng::GameObject> goBtn;
    std::vector<eng::Ref<eng::TweenAnimation>> pins;
    // How much the ball's scale grows per pixel it is dragged, and the most it grows to.
    float growthPerPixel = 0.002f;
    float maxSize = 2.5f;

    void OnClickGoButton();
    // While the ball is dragged: it grows with the distance of this frame's drag.
    void GrowBall();

    bool bigEnough() const;

private:
    void knockPins(std::size_t count);

    bool won = false;
};

} // namespace game
