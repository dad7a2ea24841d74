#pragma once
#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/HealthState.h"
#include "game/monetisation/AdScript.h"
#include "game/monetisation/Admanager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/support/ServicedRun.h"

namespace game::testing {

// A run of the game on the chapter-2 scene layout: build index 0 "Splash", 1 "MainMenu",
// 2 to 101 the level scenes "1" to "100", then "GamePlay" and "Menu". By default every
// level scene is the small fixture tests/fixtures/scenes/chapter2/Level.json (GameManage,
// Manager and a placeholder puzzle whose answer is 3) and makes its frame from the
// fixture template chapter2/Frame; content() takes the shipped level scenes and
// templates instead. The other scenes hold one plain object. The store is in memory and
// the services answer without a network; analytics events are kept.
class FrameStage {
public:
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr const char* kTexts =
        "key,en,es,pt,fr,de,it,nl,ru,pl,tr,ar,zh,ja\n"
        "LevelH37,Count again.,,,Recomptez.,,,,,,,,,\n";

    using LevelFile = std::function<std::filesystem::path(int label)>;

    // The fixture frame and level scenes by default; the shipped ones with content().
    FrameStage() : FrameStage(fixtures() / "templates", fixtureLevel) {}
    FrameStage(const std::filesystem::path& templates, const LevelFile& levelFile)
        : run_(settings(), kTexts) {
        run_.services().systemLanguage().set(eng::Language::English);
        eng::SceneLoader::setTemplateDir(templates);
        world.setSceneList(sceneList(levelFile));
    }

    ~FrameStage() {
        world.clear();
        eng::SceneLoader::setTemplateDir({});
    }

    static std::filesystem::path fixtures() {
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fixtures";
    }
    static std::string levelScene(int label) { return std::to_string(label); }
    static std::filesystem::path fixtureLevel(int) { return fixtures() / "scenes" / "chapter2" / "Level.json"; }
    static std::filesystem::path shippedLevel(int label) {
        return eng::UserPaths::contentDir() / "scenes" / "chapter2" / (std::to_string(label) + ".json");
    }
    // The shipped frame template and level scenes, around the same plain menus.
    static std::unique_ptr<FrameStage> content() {
        return std::make_unique<FrameStage>(eng::UserPaths::contentDir() / "templates", shippedLevel);
    }

    // Loads the scene now, as the end of a frame does, then runs `framesAfter` frames.
    void enter(const std::string& scene, int framesAfter = 1) {
        ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
        frames(framesAfter);
    }
    void frames(int n) { run_.frames(n); }
    void seconds(float s) { run_.seconds(s); }

    BackgroundBehaviour* frame() const { return BackgroundBehaviour::instance(); }
    HealthState& health() const {
        HealthState* state = HealthState::instance();
        if (!state) throw std::runtime_error("no HealthState in the run");
        return *state;
    }
    std::size_t framesInWorld() const { return world.findObjectsOfType<BackgroundBehaviour>(true).size(); }
    static bool shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }
    std::vector<std::string> eventNames() const { return run_.eventNames(); }
    eng::Services& services() { return run_.services(); }

private:
    ServicedRun run_;

public:
    eng::World& world = run_.world;
    std::vector<eng::AnalyticsEvent>& events = run_.events;

private:
    static eng::SceneList sceneList(const LevelFile& levelFile) {
        const auto plain = fixtures() / "scenes" / "chapter2" / "Plain.json";
        std::vector<eng::SceneEntry> entries{{"Splash", plain}, {"MainMenu", plain}};
        for (int label = 1; label <= BackgroundBehaviour::kLevelCount; ++label)
            entries.push_back({levelScene(label), levelFile(label)});
        entries.push_back({"GamePlay", plain});
        entries.push_back({"Menu", plain});
        return eng::SceneList::fromEntries(std::move(entries));
    }
    static eng::Settings settings() {
        eng::Settings s;
        s.bannerUnitId = "test-banner";
        s.rewardedUnitId = "test-rewarded";
        s.localAdLoadDelaySeconds = 0;
        s.analyticsEnabled = false;
        return s;
    }

};

} // namespace game::testing
