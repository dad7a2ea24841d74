#pragma once
#include "engine/services/AdPresenter.h"
#include "engine/services/Analytics.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalSocialSdk.h"
#include "engine/services/Localisation.h"
#include "engine/services/MobileAds.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/Settings.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/TranslationClient.h"
#include "engine/services/VideoAds.h"

#include <filesystem>
#include <memory>

namespace eng {

// Owns the outside services of one run and advances them once a frame. Events they
// raise reach the game when the frame loop drains MainThreadQueue.
class Services {
public:
    Services(Settings settings, const std::filesystem::path& dataDir, const std::filesystem::path& contentDir);
    // Settings from content/ and the user's config folder; files in UserPaths' folders.
    static std::unique_ptr<Services> createForUser();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Called by the frame loop with the unscaled frame time.
    void update(double unscaledDt);

    const Settings& settings() const { return settings_; }
    SystemLanguage& systemLanguage() { return systemLanguage_; }
    Localisation& localisation() { return localisation_; }
    MobileAds& mobileAds() { return *mobileAds_; }
    VideoAds& videoAds() { return *videoAds_; }
    Analytics& analytics() { return analytics_; }
    SocialSdk& socialSdk() { return socialSdk_; }
    LocalSocialSdk& localSocialSdk() { return socialSdk_; }
    TranslationClient& translation() { return *translation_; }
    NetworkReachability& reachability() { return reachability_; }

    LocalAdNetwork& localAdNetwork() { return *adNetwork_; }
    AdPresenter& adPresenter() { return *presenter_; }
    // The headless overlay while it is the one in use, else nullptr.
    HeadlessAdPresenter* headlessAdPresenter();
    // Puts a drawn overlay in place of the current one; refused while an ad is on screen.
    bool setAdPresenter(std::unique_ptr<AdPresenter> presenter);

    // The services of the running game, for code that has no other way to them.
    static Services* current();
    static void setCurrent(Services* services);

private:
    Settings settings_;
    SystemLanguage systemLanguage_;
    Localisation localisation_;
    std::unique_ptr<AdPresenter> presenter_; // outlives the network that points at it
    std::shared_ptr<LocalAdNetwork> adNetwork_;
    std::unique_ptr<MobileAds> mobileAds_;
    std::unique_ptr<VideoAds> videoAds_;
    Analytics analytics_;
    LocalSocialSdk socialSdk_;
    std::unique_ptr<TranslationClient> translation_;
    NetworkReachability reachability_;
};

} // namespace eng
