#pragma once
#include "engine/services/AdRequest.h"
#include "engine/services/AdTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {

struct AdLoadResult {
    bool filled = false;
    std::string error; // why nothing was filled
    AdReward reward;   // what the ad grants, for the rewarded kinds
};

// The network that fills and shows ads; the ad objects of MobileAds and VideoAds sit on
// top of it. An implementation may answer on any thread, at once or later: the ad
// objects hand every answer to the main thread themselves.
class AdNetwork {
public:
    using LoadDone = std::function<void(const AdLoadResult&)>;
    using ShowDone = std::function<void(bool watchedToEnd)>;

    virtual ~AdNetwork() = default;

    virtual void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) = 0;
    // Starts showing a full-screen ad. Returns why it cannot, in which case `done` is
    // never called; otherwise `done` is called once when the ad has gone.
    virtual std::optional<std::string> show(AdFormat format, const std::string& unitId, ShowDone done) = 0;
    // Advanced once a frame with the unscaled frame time.
    virtual void update(double unscaledDt) = 0;
};

} // namespace eng
