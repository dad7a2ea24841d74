/*
 * Sets up the world that the menu tests run in and takes it down again. Frames go through the
 * serviced run, whose world also drives the input and event systems owned here. The systems are
 * registered by address, so the stage has to unregister them before its members are destroyed.
 */
#pragma once
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SceneList.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/support/ServicedRun.h"

namespace game::testing {

// A world with the game's 104 scene names (each a bare fixture scene), an in-memory
// store, services and real input, for the menus that load scenes by name and index.
class MenuStage {
public:
    static constexpr float kFrame = 1.f / 60.f;

    MenuStage() : run_(settings()), input_(eng::InputDevice::simulated()) {
        world.setSceneList(eng::SceneList::fromEntries(sceneNames()));
        world.addSystem(&input_);
        world.addSystem(&events_);
    }
    // The world is emptied while both systems are still registered, then they are removed. run_ is
    // declared before them and so outlives them; without the removal its world would be left with
    // pointers to destroyed systems.
    ~MenuStage() {
        world.clear();
        world.removeSystem(&events_);
        world.removeSystem(&input_);
        // The simulated device is shared by all stages, so its state must not carry over into the
        // next test.
        eng::InputDevice::simulated().reset();
    }

    void frames(int n) { run_.frames(n); }
    void seconds(float s) { run_.seconds(s); }

    // A file of the test fixtures.
    static std::string fixture(std::string_view relative) {
        std::string path = TEST_FIXTURE_DIR;
        path += '/';
        path.append(relative);
        return path;
    }

private:
    // This has to stay above the two references below, which are bound to its members in order of
    // declaration.
    ServicedRun run_;

public:
    eng::World& world = run_.world;
    std::vector<eng::AnalyticsEvent>& events = run_.events;

private:
    // The order fixes the scene indices: Splash is 0, MainMenu is 1 and label n is n + 1, so scene
    // "37" has index 38. GamePlay and Menu follow at 102 and 103.
    static std::vector<eng::SceneEntry> sceneNames() {
        const std::string bare = fixture("scenes/menus/bare.json");
        std::vector<eng::SceneEntry> names = {{"Splash", bare}, {"MainMenu", bare}};
        for (int label = 1; label <= 100; ++label) names.push_back({std::to_string(label), bare});
        names.push_back({"GamePlay", bare});
        names.push_back({"Menu", bare});
        return names;
    }
    // Static, because it is called to build run_, before the stage's other members exist. The menu
    // tests expect exactly these links to be opened.
    static eng::Settings settings() {
        eng::Settings s;
        s.appStoreLink = "https://example.com/app";
        s.makerStoreLink = "https://example.com/maker";
        s.analyticsEnabled = false;
        return s;
    }

    eng::InputSystem input_;
    eng::EventSystem events_;
};

} // namespace game::testing
