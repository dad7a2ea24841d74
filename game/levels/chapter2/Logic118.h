#pragma once
#include "engine/core/Behaviour.h"
#include "game/levels/chapter2/NineButtonOrder.h"

namespace game {

// Nine buttons tapped in their order. A tap out of order costs a try: the whole failure
// signal for the first two buttons, the heart and the overlay without a sound for the
// others. Nine right taps win, and so do nine taps of any kind.
class Logic118 : public eng::Behaviour {
public:
    int counter = 0;  // buttons taken in order
    int pos = 0;      // all taps

    NINE_BUTTON_OPERATIONS
    void Update() override;

private:
    void press(int k, eng::Button* button);
};

} // namespace game
