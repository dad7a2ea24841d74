#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
class TweenAnimation;
} // namespace eng

namespace game {

// Two clouds pushed over the sun: once each of them covers at least two corners of it,
// night falls (the fade) and the owl sets off, and the clouds stay. The scene's
// animations lead to the win.
class Level98 : public Level {
public:
    eng::Ref<eng::RectTransform> cloud;
    eng::Ref<eng::RectTransform> cloud2;
    eng::Ref<eng::RectTransform> sun;
    eng::Ref<eng::TweenAnimation> fade;
    eng::Ref<eng::TweenAnimation> owl;

    // At the drag end of each cloud.
    void CheckToWin();

private:
    bool hidesTheSun(const eng::Ref<eng::RectTransform>& c) const;

    bool won = false;
};

} // namespace game
