#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"
#include "game/levels/chapter1/Baloon.h"

#include <vector>

namespace eng {
class RectTransform;
class TweenAnimation;
} // namespace eng

namespace game {

// Count the balloons of one colour that are on screen now and press that number. A
// wrong count costs one of the level's own tries (no stored heart); none left fails.
class Level29 : public Level {
public:
    eng::Ref<eng::TweenAnimation> animation;
    BaloonColor baloonColorReq = BaloonColor::Red;
    std::vector<eng::Ref<Baloon>> baloons;
    eng::Ref<eng::RectTransform> rectTransform;

    void EnterBaloonCount(int n);
    // The balloons of the asked colour with at least one corner inside the visible area.
    int balloonsOnScreen() const;

private:
    void stopBalloons();
};

} // namespace game
