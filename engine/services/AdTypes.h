#pragma once
#include <string>

namespace eng {

// The kinds of advertisement the ad services place.
enum class AdFormat { Interstitial, Rewarded, RewardedVideo, Banner, Video };

const char* adFormatName(AdFormat format);

// Banner sizes: the standard 320 x 50 strip, or the full-width strip whose height
// follows the screen.
enum class AdSize { Banner, SmartBanner };

enum class AdPosition { Top, Bottom };

// What a rewarded ad grants when it has been watched to the end.
struct AdReward {
    double amount = 0;
    std::string type;
};

} // namespace eng
