#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/services/VideoAds.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

// The watch button of a panel that offers a video for a reward. At the press it picks
// the video source: the run-long rewarded ad (rewarded through the ad object's own
// steps) or the video-ads service, whose finished video runs `RewadFunction`.
class RewardedAdButton : public eng::Behaviour {
public:
    eng::Ref<eng::Button> WatchVideoButton;
    eng::EventList RewadFunction;

    static RewardedAdButton* Instance() { return instance.get(); }

    void Awake() override;
    void RewardedVideoShow();

private:
    static eng::Ref<RewardedAdButton> instance;

    void ShowWatchVideo();
    void showServiceVideo();
    void HandleShowResult(eng::VideoAds::ShowResult result);

    bool isReady = false;
};

} // namespace game
