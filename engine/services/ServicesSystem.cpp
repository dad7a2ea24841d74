#include "engine/services/ServicesSystem.h"

#include "engine/core/Application.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/World.h"
#include "engine/render/WindowEvents.h"
#include "engine/services/DrawnAdPresenter.h"

namespace eng {

ServicesSystem::ServicesSystem(std::unique_ptr<Services> services)
    : services_(std::move(services)) {
    Services::setCurrent(services_.get());
    // The social SDK hears when the window loses or regains the screen, as a phone's
    // SDK hears the app go to the background.
    focusListener_ = WindowEvents::addListener([this](const SDL_Event& event) {
        if (event.type != SDL_WINDOWEVENT) return;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) services_->localSocialSdk().setGameShown(false);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) services_->localSocialSdk().setGameShown(true);
    });
}

ServicesSystem::~ServicesSystem() {
    WindowEvents::removeListener(focusListener_);
    bannerStrip_.reset();
    if (Services::current() == services_.get()) Services::setCurrent(nullptr);
}

// The ads count down on the unscaled time; while a full-screen ad is up the game's own
// time stands still.
void ServicesSystem::readInput(World& world) {
    services_->update(world.clock().unscaledDelta);
    adPause_.follow(world.clock(), services_->adPresenter().isShowing());
}

void ServicesSystem::afterLateUpdate(World& world) {
    if (bannerStrip_) bannerStrip_->follow(world, services_->mobileAds());
}

bool ServicesSystem::useDrawnAds(World& world, const HouseAd& ad) {
    if (!services_->setAdPresenter(std::make_unique<DrawnAdPresenter>(world, ad))) return false;
    bannerStrip_ = std::make_unique<BannerStrip>(ad);
    return true;
}

HouseAd ServicesSystem::houseAdOf(const Settings& settings, const std::string& applicationTitle) {
    return {settings.houseAdTitle.empty() ? applicationTitle : settings.houseAdTitle, settings.houseAdEmoji,
            settings.houseAdLine};
}

// Which ad overlay a run gets. Services on their own (tests that build them) keep the
// headless overlay, whose simulated viewer they steer. A set-up application — windowed,
// or headless with a renderer, as automation runs are — gets the drawn overlay and banner
// strip, so screenshots show the ads and a script closes them with
// `click @AdOverlay/Close` as a player would (a rewarded ad closes itself once watched).
// `ads.localProvider.presenter: "headless"` in the settings keeps the headless overlay
// instead, and so does a run without a renderer, where nobody could see or close an ad.
// A test that puts in an overlay of its own with Services::setAdPresenter after set-up
// keeps it.
void ServicesSystem::chooseAdPresenter(Application& app) {
    auto* system = app.system<ServicesSystem>();
    if (!system) return;
    const Settings& settings = system->services().settings();
    if (settings.localAdPresenter != "drawn" || !app.screenCapture()) return;
    system->useDrawnAds(app.world(), houseAdOf(settings, app.config().title));
}

namespace {

[[maybe_unused]] const bool registered = SystemRegistry::instance().add(
    "services", system_priority::services,
    [](Application&) { return std::make_unique<ServicesSystem>(Services::createForUser()); });

[[maybe_unused]] const bool chooses = Application::addExtension({"ad overlay", {}, ServicesSystem::chooseAdPresenter, {}});

} // namespace

} // namespace eng
