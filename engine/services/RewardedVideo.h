#pragma once
#include "engine/services/FullScreenAd.h"

namespace eng {

// The one rewarded-video object of the ads SDK, loaded again and again, each time for
// a unit id. Events: onLoaded, onFailedToLoad, onOpening, onRewarded (before onClosed),
// onClosed.
class RewardedVideo : public FullScreenAd {
public:
    explicit RewardedVideo(std::weak_ptr<AdNetwork> network)
        : FullScreenAd(std::move(network), AdFormat::RewardedVideo, ""),
          onRewarded(rewardEvent()) {}

    void load(const AdRequest& request, const std::string& unitId) {
        if (state() == State::Idle) setUnitId(unitId);
        FullScreenAd::load(request);
    }

    ServiceEvent<const AdReward&>& onRewarded;
};

} // namespace eng
