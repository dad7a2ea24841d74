#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"

#include <memory>

namespace eng {
class AudioSource;
}

namespace game {

// The run-long ad object of the first scene: it shows one interstitial at launch, owns
// the chapter-1 rewarded ad (whose reward fills both hearts and hints) and the
// background music that the scenes mute and restart.
class AdLaunchScript : public eng::Behaviour {
public:
    static eng::Ref<AdLaunchScript> Instance;
    // The launch interstitial has been shown, or its moment (the main menu) has passed.
    static bool isShown;

    std::shared_ptr<eng::RewardedAd> rewardedAd;
    eng::Ref<eng::AudioSource> BgMusic;
    std::shared_ptr<eng::InterstitialAd> interstitial;
    int launchcounter = 0;
    bool hintpanelopened = false;
    bool heartpanelopened = false;

    bool rewardedAdLoaded() const { return rewardedAd && rewardedAd->isLoaded(); }

    void Awake() override;
    void Update() override;

    void RequestInterstitial();
    // Replaces the rewarded ad with a freshly requested one.
    void RequestRewardedAd();
    void showlaunchad();
    void offhintvideopanel();
    void Offheartvideopanel();
    void rewardsuccess();

    // Both do nothing while the scene has given no music source.
    void PlayMusic();
    void MuteMusic(bool muted);

private:
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    bool rewardnow = false;
};

} // namespace game
