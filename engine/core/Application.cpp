/*
 * Runs the game from the command line to the exit code. The options either start a tool, which
 * ends the run at once, or lead through set-up and the first scene to a frame loop: a fixed number
 * of frames when headless, otherwise a loop paced by the clock or the browser. Launch extensions
 * can step in before set-up, after it, or in place of the loop. The world steps the systems, but
 * the application owns them and the preference store, so tearing down follows a fixed order.
 */
#include "engine/core/Application.h"

#include "engine/core/BrowserLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenCapture.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/UserPaths.h"
#include "engine/core/WallClock.h"
#include "engine/data/SceneError.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace eng {
namespace {

Application* currentApplication = nullptr;

// Built on first use, so extensions can be added from static initializers in other files, whatever
// order those run in.
std::vector<LaunchExtension>& extensions() {
    static std::vector<LaunchExtension> list;
    return list;
}

} // namespace

Application::Application(AppConfig config) : config_(std::move(config)) { currentApplication = this; }

Application::~Application() {
    // Objects go first: their destroy hooks may still use systems and the store.
    world_.clear();
    // The world holds plain pointers to the systems, so each one is taken out before its owner
    // frees it.
    for (auto& s : systems_) world_.removeSystem(s.get());
    systems_.clear();
    // Nobody may reach the store through Preferences once this object's members are destroyed.
    Preferences::use(nullptr);
    Log::closeFile();
    // A newer application may have taken the place already; then it stays current.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::current() { return currentApplication; }

// The constant result lets a namespace-scope variable be initialized with the call, which
// registers the extension before main.
bool Application::addExtension(LaunchExtension extension) {
    extensions().push_back(std::move(extension));
    return true;
}

int Application::run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    LaunchOptions options;
    try {
        options = CommandLine::parse(args);
    } catch (const UsageError& e) {
        std::cerr << "error: " << e.message << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::help(argc > 0 ? argv[0] : "game");
        return 0;
    }
    return run(options);
}

int Application::run(const LaunchOptions& options) {
    // Tools work on the files alone: no window, sound or store is opened for them.
    if (!options.tool.empty()) {
        if (!config_.tool) {
            std::cerr << "error: this program has no tools\n";
            return 2;
        }
        return config_.tool(options.tool);
    }
    // Set before the extensions' first hook, which runs ahead of setUp and may already need the
    // user's folders.
    UserPaths::setApplicationName(config_.applicationId);
    if (!options.profile.empty()) UserPaths::setProfileDir(options.profile);
    for (auto& extension : extensions())
        if (extension.beforeSetUp)
            if (auto code = extension.beforeSetUp(options)) return *code;
    if (!setUp(options)) return 2;
    std::string first = options.scene;
    if (first.empty()) {
        // Without a scene option the game starts with the first entry of the list.
        const SceneEntry* entry = world_.sceneList().at(0);
        if (!entry) {
            Log::error("the scene list is empty");
            return 2;
        }
        first = entry->name;
    }
    if (!world_.sceneList().find(first)) {
        std::cerr << "error: no scene named '" << first << "'\n";
        return 2;
    }
    if (!world_.loadSceneNow(first)) return 2;
    for (auto& extension : extensions())
        if (extension.run)
            if (auto code = extension.run(*this)) return reportStats(*code);
    return reportStats(runLoop());
}

int Application::reportStats(int exitCode) const {
    if (stats_) std::cerr << stats_->report() << std::endl;
    return exitCode;
}

bool Application::setUp(const LaunchOptions& options) {
    options_ = options;
    if (options.frameStats) {
        stats_ = std::make_unique<FrameStats>();
        // The flag tells the statistics which frames loaded a scene, so the listener is needed
        // only when they are kept.
        world_.addSceneLoadedListener([this](const std::string&, int) { sceneLoadedThisFrame_ = true; });
    }
    UserPaths::setApplicationName(config_.applicationId);
    if (!options.profile.empty()) UserPaths::setProfileDir(options.profile);
    std::error_code ignored;
    std::filesystem::create_directories(UserPaths::dataDir(), ignored);
    // A missing log file is only a warning; the game can run without it.
    if (!Log::openFile(UserPaths::dataDir() / "log.txt"))
        Log::warning("cannot write the log file in " + UserPaths::dataDir().string());
    // Seed and clock are fixed before the store, the systems and the first scene, so whatever
    // those draw or read at the start is already repeatable.
    if (options.seed) Random::shared().seed(*options.seed);
    if (!options.clock.empty()) WallClock::instance().set(*WallClock::parseIso(options.clock));
    openStore();
    try {
        world_.setSceneList(SceneList::load(UserPaths::contentDir() / "scenes" / "build.json"));
    } catch (const SceneError& e) {
        Log::error(std::string("cannot read the scene list: ") + e.what());
        return false;
    }
    createSystems();
    // These hooks run when all systems exist but before run loads the first scene, so listeners
    // added here are in place for it.
    for (auto& extension : extensions())
        if (extension.afterSetUp) extension.afterSetUp(*this);
    return true;
}

bool Application::openStore() {
    store_ = PreferenceStore::open(Preferences::defaultFile());
    Preferences::use(store_.get());
    return store_ != nullptr;
}

void Application::createSystems() {
    for (auto& entry : SystemRegistry::instance().ordered()) {
        auto system = entry.factory(*this);
        // A factory may return null to leave its system out of this run.
        if (!system) continue;
        world_.addSystem(system.get());
        systems_.push_back(std::move(system));
    }
}

// What no behaviour's guard caught (a system, a scene being loaded) ends this frame, not the
// game: it is logged, once while it repeats, and the next frame runs.
void Application::frame(float seconds) {
    // Both flags are cleared before the step, so at endFrame they describe this frame alone.
    frameChanged_ = false;
    sceneLoadedThisFrame_ = false;
    if (stats_) stats_->beginFrame();
    try {
        world_.step(seconds);
    } catch (const std::exception& e) {
        reportFrameFailure(e.what());
    } catch (...) {
        reportFrameFailure("an exception of unknown type");
    }
    if (stats_) stats_->endFrame(frameChanged_, sceneLoadedThisFrame_);
}

void Application::reportFrameFailure(const std::string& what) {
    // Only a message that differs from the last one reported is logged: failures A, A, B, A give
    // three lines, not four.
    if (what == lastFrameFailure_) return;
    lastFrameFailure_ = what;
    Log::error("a frame failed and was cut short: " + what + "; the game goes on");
}

void Application::runFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) frame();
}

void Application::runSeconds(float seconds) {
    // Rounds to the nearest whole frame, since a float quotient may fall just short. With frames
    // of 1/60 s, half a second gives 30 frames even if the division yields 29.99.
    int frames = static_cast<int>(seconds / kHeadlessFrameSeconds + 0.5f);
    runFrames(frames);
}

bool Application::saveScreenshot(const std::filesystem::path& file) {
    if (!capture_) {
        Log::error("cannot save a screenshot: nothing draws in this build");
        return false;
    }
    return capture_->savePng(file);
}

int Application::runLoop() {
    // A headless run without a frame count does a single frame, enough for the screenshot below.
    if (options_.headless) runFrames(options_.frames.value_or(1));
    else runWindowLoop();
    if (!options_.screenshot.empty() && !saveScreenshot(options_.screenshot)) return 1;
    return 0;
}

void Application::runWindowLoop() {
#ifdef __EMSCRIPTEN__
    // A browser page freezes if its thread is held in a loop, so the frames are driven from there.
    BrowserLoop::run(*this);
#else
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    int frames = 0;
    while (!quitRequested_ && (!options_.frames || frames < *options_.frames)) {
        auto now = clock::now();
        // The time between the starts of two frames, so the waiting after a frame counts as game
        // time. The first value is close to zero.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        double untouched = std::chrono::duration<double>(now - lastInput_).count();
        // Decorations rest while the window is not in front or has had no input for long enough.
        // This is set before the frame so that the step already obeys it.
        world_.setDecorationsResting(!inFront_ || untouched > kDecorationsIdleSeconds);
        frame(dt);
        ++frames;
        waitAfterFrame(now);
    }
#endif
}

double Application::secondsToRest() const {
    if (frameChanged_) return 0;
    // Even a still game wakes after kStillTickSeconds at the latest, however far off the next work
    // is.
    return std::min(world_.secondsUntilWork(), kStillTickSeconds);
}

// About 60 frames a second while things change (when the display does not pace us);
// after a frame that changed nothing, a rest that input cuts short.
void Application::waitAfterFrame(std::chrono::steady_clock::time_point frameStart) const {
    using seconds = std::chrono::duration<double>;
    double spent = seconds(std::chrono::steady_clock::now() - frameStart).count();
    // Fills the frame up to its normal length: after 4 ms of work in a 16.7 ms frame it sleeps
    // about 12.7 ms. A frame that ran over gets no sleep here.
    double budget = double(kHeadlessFrameSeconds) - spent;
    if (budget > 0) std::this_thread::sleep_for(seconds(budget));
    // The time already used or slept is taken off the rest. With work due in 100 ms, a short still
    // frame rests about 83 ms more; after a frame that changed something the result is negative
    // and the next one starts at once.
    double rest = secondsToRest() - std::max(spent, double(kHeadlessFrameSeconds));
    if (rest <= 0) return;
    if (idleWait_) idleWait_(rest);
    else std::this_thread::sleep_for(seconds(rest));
}

} // namespace eng
