#pragma once
#include "engine/services/FullScreenAd.h"

namespace eng {

// A full-screen ad between two moments of play. Events: onLoaded, onFailedToLoad,
// onOpening, onClosed.
class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(std::weak_ptr<AdNetwork> network, std::string unitId)
        : FullScreenAd(std::move(network), AdFormat::Interstitial, std::move(unitId)) {}
};

} // namespace eng
