#pragma once
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "engine/services/Services.h"
#include "game/monetisation/AdLaunchScript.h"
#include "game/monetisation/AdScript.h"
#include "game/monetisation/Admanager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/support/ServicedRun.h"

namespace game::testing {

// A bare world (no chapter-1 systems, no HUD) on services whose ads fill at once and
// whose headless viewer watches every ad to its end; rewarded ads last one second. The
// run-long ad statics are put back when it goes, as at the start of a new run.
class AdWorld {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit AdWorld(const eng::Settings& settings = AdWorld::settings())
        : run_(settings),
          sink_([this](eng::LogLevel level, std::string_view line) { log.push_back({level, std::string(line)}); }) {}

    void frames(int n) { run_.frames(n); }
    void seconds(float s) { run_.seconds(s); }
    // Steps frame by frame until `done` holds; false if it never did within `limit` seconds.
    bool until(const std::function<bool()>& done, float limit = 5.f) {
        for (int i = 0; i < static_cast<int>(limit / kFrame) && !done(); ++i) frames(1);
        return done();
    }

    // A component on a fresh object, its fields set by `setUp` before it wakes.
    template <class T>
    T* create(const char* name, const std::function<void(T&)>& setUp = {}) {
        eng::GameObject* object = world.createObject(name);
        object->setActive(false);
        T* component = object->addComponent<T>();
        if (setUp) setUp(*component);
        object->setActive(true);
        return component;
    }

    int logged(std::string_view line) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& l) { return l.second == line; }));
    }
    bool loggedStartingWith(std::string_view start) const {
        return std::any_of(log.begin(), log.end(), [&](const auto& l) { return l.second.starts_with(start); });
    }

    eng::Services& services() { return run_.services(); }
    eng::HeadlessAdPresenter& viewer() { return *services().headlessAdPresenter(); }
    eng::LocalAdNetwork& network() { return services().localAdNetwork(); }

private:
    ServicedRun run_;

public:
    eng::World& world = run_.world;
    std::vector<std::pair<eng::LogLevel, std::string>> log;

    // Without a frequency cap: every interstitial may show.
    static eng::Settings settings() {
        eng::Settings s;
        s.adsAppId = "test-app";
        s.interstitialUnitId = "test-interstitial";
        s.rewardedUnitId = "test-rewarded";
        s.bannerUnitId = "test-banner";
        s.fullScreenUnitId = "test-full-screen";
        s.testDeviceId = "test-device";
        s.localAdLoadDelaySeconds = 0;
        s.localAdRewardedSeconds = 1;
        s.localAdPresenter = "headless";
        s.analyticsEnabled = false;
        s.localAdInterstitialFirstAfterSeconds = 0;
        s.localAdInterstitialGapSeconds = 0;
        return s;
    }

private:
    eng::ScopedLogSink sink_;
};

} // namespace game::testing
