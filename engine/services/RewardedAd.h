#pragma once
#include "engine/services/FullScreenAd.h"

namespace eng {

// A full-screen ad that grants a reward when watched to its end. Events: onLoaded,
// onFailedToLoad, onOpening, onUserEarnedReward (before onClosed), onClosed.
class RewardedAd : public FullScreenAd {
public:
    RewardedAd(std::weak_ptr<AdNetwork> network, std::string unitId)
        : FullScreenAd(std::move(network), AdFormat::Rewarded, std::move(unitId)),
          onUserEarnedReward(rewardEvent()) {}

    ServiceEvent<const AdReward&>& onUserEarnedReward;
};

} // namespace eng
