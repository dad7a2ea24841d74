#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace game {

// One right answer among answer buttons: it turns green and wins a second later; a
// wrong one costs a try and turns red. In the level at build index 21 the right
// answers are counted instead, and ten of them win.
class Logic107 : public eng::Behaviour {
public:
    static constexpr int kCountingSceneIndex = 21;
    static constexpr int kRightAnswersToCount = 10;

    eng::Color green{0, 1, 0, 1};
    eng::Color red{1, 0, 0, 1};
    int counter = 0;

    void OnRightAnswer();
    void OnWrongAnswer();
    void Update() override;
    // The success signal; called a second after the answer.
    void Win();
};

} // namespace game
