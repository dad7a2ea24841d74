#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

// A picture to pull far to the left: let go more than `kPullLeft` left of its parent's
// centre, it stays and the level is cleared at once; anywhere else it costs a try and
// the picture goes back to where it started.
class Level77 : public Level {
public:
    static constexpr float kPullLeft = 100;

    eng::Ref<eng::RectTransform> swipeRect;
    eng::Vec3 basePosition;

    void Start() override;
    // At the end of each drag of `swipeRect`.
    void CheckToWin();
};

} // namespace game
