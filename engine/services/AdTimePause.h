#pragma once
#include <optional>

namespace eng {

struct FrameClock;

// While a full-screen ad covers the screen the game's time stands still, as an app's does
// behind an ad on a phone: the time scale is held at 0, and the scale the game had comes
// back when the ad closes. The ad itself counts down on the unscaled time.
class AdTimePause {
public:
    void follow(FrameClock& clock, bool adOnScreen);
    bool holding() const { return heldScale_.has_value(); }

private:
    std::optional<float> heldScale_;
};

} // namespace eng
