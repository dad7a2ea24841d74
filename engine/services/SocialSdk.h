#pragma once
#include <functional>

namespace eng {

// The social SDK: it is initialised once and told of every launch of the app.
class SocialSdk {
public:
    using InitComplete = std::function<void()>;
    using HideGame = std::function<void(bool isGameShown)>;

    virtual ~SocialSdk() = default;

    virtual bool isInitialized() const = 0;
    // Both callbacks run on the main thread. onHideGame is called with false when the
    // SDK covers the game and with true when it gives the screen back.
    virtual void initialize(InitComplete onInitComplete, HideGame onHideGame) = 0;
    // Reports one activation (launch) of the app.
    virtual void activateApp() = 0;
};

} // namespace eng
