/*
 * Provides the fixture for script tests that need no real device or renderer. AutomationStage
 * writes two scenes, loads the first, and gives a ScriptContext a step function and a
 * RecordingInput; run() then executes a script against them. Gestures end up as text lines in the
 * input's log, and failures in the stage's error text. The preference store is installed globally
 * while a stage lives, so stages must not overlap.
 */
#pragma once
#include "AutomationProbe.h"

#include "engine/automation/AutomationInput.h"
#include "engine/automation/ScriptContext.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/data/SceneList.h"
#include "engine/prefs/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace automation_test {

// Records what the script did to the device, with the frame each change came before.
class RecordingInput : public eng::AutomationInput {
public:
    // Keeps a reference, so the world has to outlive the recorder.
    explicit RecordingInput(const eng::World& world) : world_(world) {}

    std::vector<std::string> log;

    void press(int finger, eng::Vec2 p) override { note("press " + std::to_string(finger) + " " + point(p)); }
    void moveTo(int finger, eng::Vec2 p) override { note("move " + std::to_string(finger) + " " + point(p)); }
    void release(int finger) override { note("release " + std::to_string(finger)); }
    // Written as "x,y z": (0, -1, 0.5) becomes "acceleration 0,-1 0.5".
    void setAcceleration(eng::Vec3 g) override { note("acceleration " + point({g.x, g.y}) + " " + num(g.z)); }
    // Records x and w alone, so a change in y or z does not show in the log.
    void setAttitude(eng::Quaternion q) override { note("attitude " + num(q.x) + " " + num(q.w)); }
    void setRotationRate(eng::Vec3 r) override { note("rotation-rate " + num(r.x)); }
    void setOrientation(std::string_view o) override { note("orientation " + std::string(o)); }
    void shake() override { note("shake"); }
    // The shake command runs this many frames, so a script that only shakes ends with a frame
    // count of 3.
    int shakeFrames() const override { return 3; }
    void typeText(std::string_view t) override { note("type " + std::string(t)); }

private:
    // Goes through a stream because std::to_string would write 540 as 540.000000, and the expected
    // logs are written by hand.
    static std::string num(float f) {
        std::ostringstream s;
        s << f;
        return s.str();
    }
    static std::string point(eng::Vec2 p) { return num(p.x) + "," + num(p.y); }
    // The count is read when the change is made: a press before any frame has run is "@0", and a
    // release one frame later is "@1".
    void note(const std::string& what) { log.push_back("@" + std::to_string(world_.clock().frameCount) + " " + what); }
    const eng::World& world_;
};

// Two small scenes in a temporary folder:
//   Menu:  Canvas (the 1080 x 1920 screen) / Panel / Play (a button calling
//          AutomationProbe.AddScore 2, 400 x 200 centred at 540, 660), Panel / Hidden
//          (inactive, with a probe), and Game (an active probe: score 3, speed 1.5,
//          text "Hello", target Canvas/Panel/Play, items [Canvas, none, Game]).
//   Level: one object, Level.
// The world runs headless frames; the preference store lives in memory.
class AutomationStage {
public:
    // The order matters: the scene files exist before the list that points to them is used, and
    // the in-memory store is in place before the first scene loads, so nothing touches another
    // store.
    AutomationStage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "automation-test-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        write("menu.json", kMenu);
        write("level.json", R"({"objects": [{"name": "Level"}]})");
        world.setSceneList(eng::SceneList::fromEntries({{"Menu", folder_ / "menu.json"}, {"Level", folder_ / "level.json"}}));
        store_ = eng::PreferenceStore::openInMemory();
        eng::Preferences::use(store_.get());
        world.loadSceneNow("Menu");
        // One script frame is a sixtieth of a second, so "seconds 0.5" takes 30 frames.
        context = std::make_unique<eng::ScriptContext>(world, [this] { world.step(1.f / 60.f); }, history);
        context->useInput(&input);
    }
    // Drops the context while the world and input it uses still exist, and uninstalls the store
    // before store_ is destroyed, so that Preferences is not left with a dangling pointer.
    ~AutomationStage() {
        context.reset();
        eng::Preferences::use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Runs a script; its error output is kept in `errors`.
    int run(const std::string& script) {
        errors.str("");
        return eng::ScriptRunner(*context, errors).run(script, "test.txt");
    }
    // Valid only while the Menu scene is loaded, since Level has no Game object and the results
    // are dereferenced unchecked.
    AutomationProbe& probe() { return *world.findByPath("Game")->getComponent<AutomationProbe>(); }
    const std::filesystem::path& folder() const { return folder_; }

    // Declared first because the input and the context are built on it; members are destroyed in
    // reverse order, so the world goes after them.
    eng::World world;
    eng::EventHistory history;
    RecordingInput input{world};
    std::unique_ptr<eng::ScriptContext> context;
    std::ostringstream errors;

private:
    // The inactive probe's score of 99 differs from the active one's 3, so a lookup that picked
    // the wrong probe would show. The null in items gives the tests an empty reference to read.
    static constexpr const char* kMenu = R"({"objects": [
      {"name": "Canvas", "rect": {"pivot": [0, 0], "size": [1080, 1920]}, "children": [
        {"name": "Panel", "rect": {"stretch": true}, "children": [
          {"name": "Play", "rect": {"anchoredPosition": [0, -300], "size": [400, 200]},
           "components": [{"type": "AutomationButton", "text": "Play",
             "onClick": [{"target": "Game", "component": "AutomationProbe", "call": "AddScore", "arg": 2}]}]},
          {"name": "Hidden", "active": false, "components": [{"type": "AutomationProbe", "score": 99}]}
        ]}
      ]},
      {"name": "Game", "components": [{"type": "AutomationProbe", "score": 3, "speed": 1.5, "text": "Hello",
        "target": "Canvas/Panel/Play", "items": ["Canvas", null, "Game"]}]}
    ]})";

    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    std::filesystem::path folder_;
    std::unique_ptr<eng::PreferenceStore> store_;
};

} // namespace automation_test
