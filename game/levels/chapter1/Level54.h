#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class TweenAnimation;
} // namespace eng

namespace game {

// A maze of barriers worked before the rat is sent. An animation that holds no live
// tween (never made, finished or killed) counts as spent: a barrier whose opening has
// played is open. If every animation of a snake's path is spent, the sent rat runs to
// that snake; otherwise every barrier of `rightOnes` must be open, or the level fails,
// and the rat sets off on its way. The ends of the rats' ways lead on through the scene.
class Level54 : public Level {
public:
    std::vector<eng::Ref<eng::TweenAnimation>> barriers;
    std::vector<eng::Ref<eng::TweenAnimation>> snake_0;
    std::vector<eng::Ref<eng::TweenAnimation>> snake_1;
    std::vector<eng::Ref<eng::TweenAnimation>> snake_2;
    std::vector<int> rightOnes;
    eng::Ref<eng::TweenAnimation> rat;
    std::vector<eng::Ref<eng::TweenAnimation>> rats;

    // The go action: sends the rat.
    void CheckToWin();

private:
    const std::vector<eng::Ref<eng::TweenAnimation>>& snakePath(std::size_t i) const;
    static bool spent(const eng::Ref<eng::TweenAnimation>& animation);
    bool sendToASnake();
    void forgetOpenedRightBarriers();
};

} // namespace game
