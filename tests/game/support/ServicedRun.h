#pragma once
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "game/monetisation/AdLaunchScript.h"
#include "game/monetisation/AdScript.h"
#include "game/monetisation/Admanager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

// What every game test run stands on: a world, an in-memory preference store, the
// services on `settings` with their files in a fresh folder (a localisation table of
// `texts`, when given), the log kept off the console, and the analytics events heard.
// When it goes, the run-long statics of the ads are put back as at the start of a run.
class ServicedRun {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit ServicedRun(const eng::Settings& settings, std::string_view texts = {})
        : store_(eng::PreferenceStore::openInMemory()), dir_(freshFolder(texts)), services_(settings, dir_, dir_) {
        eng::Preferences::use(store_.get());
        eng::Services::setCurrent(&services_);
        eng::Log::setEchoToStderr(false);
        services_.analytics().addListener([this](const eng::AnalyticsEvent& e) { events.push_back(e); });
    }
    ~ServicedRun() {
        world.clear();
        AdScript::bannerAd1.reset();
        AdScript::isGameOver = false;
        Admanager::bannerView.reset();
        AdLaunchScript::isShown = false;
        eng::Services::setCurrent(nullptr);
        eng::Preferences::use(nullptr);
        eng::Log::setEchoToStderr(true);
        std::filesystem::remove_all(dir_);
    }
    ServicedRun(const ServicedRun&) = delete;
    ServicedRun& operator=(const ServicedRun&) = delete;

    // Frames of exactly 1/60 s: the services' clocks, then the world.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            services_.update(kFrame);
            world.step(kFrame);
        }
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (auto& e : events) names.push_back(e.name);
        return names;
    }
    eng::Services& services() { return services_; }

private:
    static std::filesystem::path freshFolder(std::string_view texts) {
        static int made = 0;
        auto dir = std::filesystem::temp_directory_path() /
                   ("game-test-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::create_directories(dir / "localisation");
        if (!texts.empty()) std::ofstream(dir / "localisation" / "strings.csv") << texts;
        return dir;
    }

    std::unique_ptr<eng::PreferenceStore> store_;
    std::filesystem::path dir_;
    eng::Services services_;

public:
    eng::World world;  // made after the services and cleared before they go
    std::vector<eng::AnalyticsEvent> events;
};

} // namespace game::testing
