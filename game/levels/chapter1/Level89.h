#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class GameObject;
class RectTransform;
class TweenAnimation;
} // namespace eng

namespace game {

// An eraser rubbed over a text: the first touch of the text plays the erasing and wins
// a second later.
class Level89 : public Level {
public:
    eng::Ref<eng::TweenAnimation> anim;
    eng::Ref<eng::RectTransform> textRect;

    // While the eraser is dragged, with the eraser.
    void EraserOnText(eng::GameObject* eraser);

private:
    bool won = false;
};

} // namespace game
