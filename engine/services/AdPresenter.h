#pragma once
#include "engine/services/AdTypes.h"

#include <functional>

namespace eng {

// Puts a full-screen house ad over the game. Rewarded kinds count down `durationSeconds`
// before they may be closed as watched; an interstitial may be closed at once.
// `onClosed` is called exactly once, with whether the ad was watched to its end.
class AdPresenter {
public:
    using ClosedCallback = std::function<void(bool watchedToEnd)>;

    virtual ~AdPresenter() = default;

    virtual void show(AdFormat kind, double durationSeconds, ClosedCallback onClosed) = 0;
    virtual bool isShowing() const = 0;
    // Advanced once a frame with the unscaled frame time.
    virtual void update(double unscaledDt) = 0;
};

} // namespace eng
