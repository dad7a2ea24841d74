#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

// A bar the player moves up or down before answering: while the bar lies strictly
// between two heights the answer is 10, anywhere else it is 20.
class Level71 : public Level {
public:
    eng::Ref<eng::RectTransform> bar;
    float minY = 10;
    float maxY = 20;

    void Update() override;
};

} // namespace game
