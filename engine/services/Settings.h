#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

// The settings of the outside services. The defaults ship in content/settings.json; a
// settings.json in the user's config folder overrides single keys. Keys are grouped:
//
//   ads.appId, ads.interstitialUnit, ads.rewardedUnit, ads.bannerUnit,
//   ads.fullScreenUnit, ads.testDeviceId,
//   ads.localProvider.loadDelaySeconds, .fillRate, .rewardedSeconds, .seed, .presenter,
//   ads.localProvider.interstitialFirstAfterSeconds, .interstitialGapSeconds,
//   ads.houseAd.title, .emoji, .line,
//   videoAds.gameId, links.appStorePage, links.makerStorePage,
//   translation.endpoint, translation.apiKey, analytics.enabled
//
// A file that is not valid JSON is ignored as a whole; a key with a wrong type or value,
// and an unknown key, is reported (file and key named) and the earlier value is kept.
// translation.apiKey is a secret: it is read only from the user file and never logged.
class Settings {
public:
    std::string adsAppId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string bannerUnitId;
    std::string fullScreenUnitId;
    std::string testDeviceId;
    std::string videoAdsGameId;

    double localAdLoadDelaySeconds = 1.0;
    double localAdFillRate = 1.0;
    double localAdRewardedSeconds = 5.0;
    std::uint32_t localAdSeed = 1;
    // The frequency cap of interstitials: none in the first minute of the run, then at
    // most one every two minutes.
    double localAdInterstitialFirstAfterSeconds = 60.0;
    double localAdInterstitialGapSeconds = 120.0;
    // "drawn": the player sees and closes the ads; "headless": nothing is drawn and a
    // simulated viewer watches each ad to its end.
    std::string localAdPresenter = "drawn";

    // The local provider's house ad; an empty title stands for the application's title.
    std::string houseAdTitle;
    std::string houseAdEmoji = "🎮";
    std::string houseAdLine;

    std::string appStoreLink;
    std::string makerStoreLink;

    std::string translationEndpoint;
    std::string translationKey;

    bool analyticsEnabled = true;

    // Built-in values, overridden by the defaults file, overridden by the user file.
    static Settings load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile);
    // content/settings.json and <configDir>/settings.json.
    static Settings loadForUser();
    static std::filesystem::path defaultsFilePath();
    static std::filesystem::path userFilePath();
};

} // namespace eng
