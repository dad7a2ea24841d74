#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
class TweenAnimation;
} // namespace eng

namespace game {

// A stand under a beam that the player slides to one side: released, it snaps to that
// side, tips the beam the other way ("Left" or "Right" tweens) and sets the answer to 1
// for the right side, 0 for the left.
class Level66 : public Level {
public:
    float spaceAllowd = 10;
    eng::Ref<eng::TweenAnimation> scaleBeam;
    eng::Ref<eng::RectTransform> stand;

    void Start() override;
    // While the stand is dragged.
    void ClampStand();
    // When the stand is released.
    void StandMoved();

private:
    void setStandX(float x);

    float baseX = 0;
    bool right = false;
    bool lastValue = false;
    bool firstMove = true;
};

} // namespace game
