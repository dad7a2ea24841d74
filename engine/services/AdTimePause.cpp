#include "engine/services/AdTimePause.h"

#include "engine/core/Time.h"

namespace eng {

void AdTimePause::follow(FrameClock& clock, bool adOnScreen) {
    if (adOnScreen && !heldScale_) {
        heldScale_ = clock.scale;
        clock.scale = 0;  // from the next frame on: this one's time is already counted
    } else if (!adOnScreen && heldScale_) {
        clock.scale = *heldScale_;
        heldScale_.reset();
    }
}

} // namespace eng
