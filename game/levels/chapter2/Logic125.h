#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace game {

// Level 125: number tiles that only look like the wanted number, and the one that is
// it. The pressed button's image turns green or red; the right one wins a second later.
class Logic125 : public eng::Behaviour {
public:
    static constexpr float kWinDelay = 1.f;

    eng::Color green;
    eng::Color red;

    void OnRightAnswer();
    void OnWrongAnswer();
    void Win();

private:
    bool answered_ = false;
};

} // namespace game
