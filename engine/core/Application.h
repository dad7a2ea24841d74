#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameStats.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/World.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Application;
class PreferenceStore;
class ScreenCapture;

// A module that acts on the command line (the automation runner, the trace): it may
// set things up once the application is ready, and may take over the run.
struct LaunchExtension {
    std::string name;
    // Runs before anything is set up (no window, sound, store or scene), for a command that
    // only reads files: returns its exit code, or nothing to let the set-up go on.
    std::function<std::optional<int>(const LaunchOptions&)> beforeSetUp;
    std::function<void(Application&)> afterSetUp;
    // Returns an exit code to run in place of the frame loop, or nothing to let it run.
    std::function<std::optional<int>(Application&)> run;
};

struct AppConfig {
    std::string applicationId;  // folder name of the player's data
    std::string title;          // window title
    // Runs `game --tool NAME ARGS...` (authoring commands); returns the exit code.
    std::function<int(const std::vector<std::string>&)> tool;
};

// The running game: command line, profile folder, log, preference store, world and
// its systems, and the frame loop (a window, or headless with a fixed frame time).
class Application {
public:
    static constexpr float kHeadlessFrameSeconds = 1.f / 60.f;
    // In a window: a frame that showed no change is followed by a rest until the next
    // due work or input, at most this long (behaviours may count time in Update).
    static constexpr double kStillTickSeconds = 0.1;
    // Decorative tweens hold still once the player has left the app alone this long.
    static constexpr double kDecorationsIdleSeconds = 4;

    explicit Application(AppConfig config);
    ~Application();

    static Application* current();
    // Called from static initialisers of engine modules.
    static bool addExtension(LaunchExtension extension);

    // Parses the command line, sets everything up and runs. Returns the exit code:
    // 0 done, 1 a failed automation check, 2 a bad command line or script.
    int run(int argc, char** argv);
    int run(const LaunchOptions& options);

    // Set-up without running (tests, benchmarks): profile, log, store, systems,
    // scene list; no scene is loaded.
    bool setUp(const LaunchOptions& options);

    World& world() { return world_; }
    const LaunchOptions& options() const { return options_; }
    const AppConfig& config() const { return config_; }
    bool headless() const { return options_.headless; }

    // One frame of the loop with the given (unscaled) duration.
    void frame(float seconds);
    void frame() { frame(kHeadlessFrameSeconds); }
    void runFrames(int count);
    void runSeconds(float seconds);

    // The drawing system says so when this frame's pixels differ from the last frame's.
    void noteFrameChanged() { frameChanged_ = true; }
    bool lastFrameChanged() const { return frameChanged_; }

    // The window loop's rest: how long to wait after this frame, from the frame's
    // change and the world's due work (headless runs never rest).
    double secondsToRest() const;
    // How the window loop waits; the window backend's wait ends early on input.
    void setIdleWait(std::function<void(double seconds)> wait) { idleWait_ = std::move(wait); }
    // The window backend reports input and whether the app is in front.
    void noteInput() { lastInput_ = std::chrono::steady_clock::now(); }
    void setInFront(bool inFront) { inFront_ = inFront; }
    bool inFront() const { return inFront_; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The renderer offers this; null while nothing can draw.
    void setScreenCapture(ScreenCapture* capture) { capture_ = capture; }
    ScreenCapture* screenCapture() const { return capture_; }
    bool saveScreenshot(const std::filesystem::path& file);

    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

private:
    int runLoop();
    void runWindowLoop();
    void waitAfterFrame(std::chrono::steady_clock::time_point frameStart) const;
    int reportStats(int exitCode) const;
    void createSystems();
    bool openStore();
    void reportFrameFailure(const std::string& what);

    AppConfig config_;
    LaunchOptions options_;
    World world_;
    std::unique_ptr<PreferenceStore> store_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    ScreenCapture* capture_ = nullptr;
    bool quitRequested_ = false;
    std::string lastFrameFailure_;
    bool frameChanged_ = false;
    bool sceneLoadedThisFrame_ = false;
    std::unique_ptr<FrameStats> stats_;
    std::function<void(double)> idleWait_;
    std::chrono::steady_clock::time_point lastInput_ = std::chrono::steady_clock::now();
    bool inFront_ = true;
};

} // namespace eng
