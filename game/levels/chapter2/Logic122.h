#pragma once
#include "engine/core/Behaviour.h"
#include "game/levels/chapter2/NineButtonOrder.h"

namespace game {

// Nine buttons tapped in their order; every tap out of order is a full wrong try.
// Nine right taps win.
class Logic122 : public eng::Behaviour {
public:
    int counter = 0;  // buttons taken in order
    int pos = 0;      // all taps

    NINE_BUTTON_OPERATIONS
    void Update() override;

private:
    void press(int k, eng::Button* button);
};

} // namespace game
