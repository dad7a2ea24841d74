#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/RewardedAd.h"

#include <memory>

namespace game {

// The run-long ad object: the chapter-1 rewarded ad and the background music.
// Only what the chapter-1 play scene needs of it so far.
class AdLaunchScript : public eng::Behaviour {
public:
    static eng::Ref<AdLaunchScript> Instance;

    std::shared_ptr<eng::RewardedAd> rewardedAd;
    bool hintpanelopened = false;
    bool heartpanelopened = false;

    // Background music (BgMusic): playing and muted flags until the music source lands.
    bool musicPlaying = false;
    bool musicMuted = false;

    bool rewardedAdLoaded() const { return rewardedAd && rewardedAd->isLoaded(); }

    // Replaces the rewarded ad with a freshly requested one.
    void RequestRewardedAd();
    void PlayMusic();
    void MuteMusic(bool muted);

    void Awake() override;
};

} // namespace game
