/*
 * Builds the outside services from one Settings object, links the ad services to a shared network
 * and that network to a presenter, and moves the time-driven ones on by each frame's unscaled
 * time. A separate global pointer names the current Services without owning it; whoever owns the
 * object sets it.
 */
#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#ifdef __EMSCRIPTEN__
#include "engine/services/OfflineTranslationClient.h"
#else
#include "engine/services/LibreTranslateClient.h"
#endif

#include <exception>

namespace eng {
namespace {

Services* currentServices = nullptr;

std::unique_ptr<TranslationClient> translationClient(const Settings& settings) {
#ifdef __EMSCRIPTEN__
    (void)settings;
    return std::make_unique<OfflineTranslationClient>("online translation is not available in the browser");
#else
    return std::make_unique<LibreTranslateClient>(settings.translationEndpoint, settings.translationKey);
#endif
}

LocalAdNetwork::Config adNetworkConfig(const Settings& settings) {
    LocalAdNetwork::Config config;
    config.loadDelaySeconds = settings.localAdLoadDelaySeconds;
    config.fillRate = settings.localAdFillRate;
    config.rewardedSeconds = settings.localAdRewardedSeconds;
    config.seed = settings.localAdSeed;
    config.interstitialFirstAfterSeconds = settings.localAdInterstitialFirstAfterSeconds;
    config.interstitialGapSeconds = settings.localAdInterstitialGapSeconds;
    return config;
}

// Runs one service's step and logs what it throws, so a failing service cannot stop the ones after
// it or the frame loop.
template <typename Step>
void guarded(const char* what, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Log::error(std::string(what) + " failed with an unknown exception");
    }
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here. settings_
// has to stay first, since the network, analytics and translation read it, and presenter_ has to
// come before adNetwork_, which takes its raw pointer.
Services::Services(Settings settings, const std::filesystem::path& dataDir, const std::filesystem::path& contentDir)
    : settings_(std::move(settings)),
      localisation_(systemLanguage_),
      presenter_(std::make_unique<HeadlessAdPresenter>()),
      adNetwork_(std::make_shared<LocalAdNetwork>(adNetworkConfig(settings_), presenter_.get())),
      mobileAds_(std::make_unique<MobileAds>(adNetwork_)),
      videoAds_(std::make_unique<VideoAds>(adNetwork_)),
      analytics_(Analytics::fileIn(dataDir), settings_.analyticsEnabled),
      socialSdk_(dataDir / "social.sqlite"),
      translation_(translationClient(settings_)) {
    localisation_.load(contentDir / "localisation" / "strings.csv");
}

std::unique_ptr<Services> Services::createForUser() {
    return std::make_unique<Services>(Settings::loadForUser(), UserPaths::dataDir(), UserPaths::contentDir());
}

Services::~Services() {
    // Another Services may have been made current since, and its pointer must survive the end of
    // this one.
    if (currentServices == this) currentServices = nullptr;
}

void Services::update(double unscaledDt) {
    guarded("ad overlay update", [&] { presenter_->update(unscaledDt); });
    guarded("ad network update", [&] { adNetwork_->update(unscaledDt); });
    guarded("video ads update", [&] { videoAds_->update(unscaledDt); });
    guarded("analytics update", [&] { analytics_.update(unscaledDt); });
}

// The cast gives nullptr once another kind of presenter is in use.
HeadlessAdPresenter* Services::headlessAdPresenter() { return dynamic_cast<HeadlessAdPresenter*>(presenter_.get()); }

bool Services::setAdPresenter(std::unique_ptr<AdPresenter> presenter) {
    if (!presenter) return false;
    if (presenter_->isShowing()) {
        Log::error("ads: the ad overlay cannot be replaced while an ad is on screen");
        return false;
    }
    // The assignment destroys the old presenter, so the network must get the new pointer before it
    // is used again.
    presenter_ = std::move(presenter);
    adNetwork_->setPresenter(presenter_.get());
    return true;
}

Services* Services::current() { return currentServices; }

void Services::setCurrent(Services* services) { currentServices = services; }

} // namespace eng
