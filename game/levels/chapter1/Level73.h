#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace game {

class Dragger;

// Sliders pulled in order: each held to one axis, each to be pulled at least its
// required distance in its direction; a slider pulled far enough frees the next, and
// the last one wins. The scene starts with only the first slider free.
class Level73 : public Level {
public:
    std::vector<eng::Ref<Dragger>> draggers;
    std::vector<float> basePos;
    std::vector<float> reqPos;  // signed: negative pulls go left or down

    void Start() override;
    // At the drag end of each slider.
    void CheckToWin();

private:
    bool pulledFarEnough(std::size_t slider) const;
    static float along(const Dragger& slider);
};

} // namespace game
