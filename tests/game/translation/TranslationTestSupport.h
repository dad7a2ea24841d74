/*
 * Test support that runs the translation controller against a local HTTP server inside a small
 * game world. The fixture builds services pointed at that server, wires a screen in code and
 * presses its buttons. It then steps frames by hand until the answer, which comes from another
 * thread, shows up in a text. Log capture and the server's recorded requests let a test check what
 * was written and sent. Services and the main-thread queue are process-wide, so the fixture resets
 * both when it is built and when it is torn down.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/services/LocalHttpServer.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/localisation/GoogleTransDemo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {

inline constexpr const char* kNoServerMessage =
    "No translation server is set up. Add translation.endpoint to your settings.json.";
inline constexpr const char* kNoKeyMessage =
    "This translation needs a key. Add translation.apiKey to your settings.json.";
inline constexpr const char* kFailedMessage = "The translation failed. Check your connection and try again.";

// Every log line written while it lives.
class LogLines {
public:
    LogLines()
        : sink_([this](eng::LogLevel level, std::string_view text) {
              std::lock_guard lock(mutex_);
              lines_.push_back({level, std::string(text)});
          }) {}

    // Matches the whole line, so "0" does not count "10"; countContaining would count both.
    int count(eng::LogLevel level, const std::string& text) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [&](const auto& l) { return l.first == level && l.second == text; }));
    }
    int countContaining(eng::LogLevel level, const std::string& part) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
            return l.first == level && l.second.find(part) != std::string::npos;
        }));
    }
    // The info lines in order, for sequences such as "0" then the result.
    std::vector<std::string> infoLines() const {
        // The result is a copy made under the lock, so a caller can walk it while other threads go
        // on logging.
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [level, text] : lines_)
            if (level == eng::LogLevel::Info) out.push_back(text);
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<eng::LogLevel, std::string>> lines_;
    // Declared last so that the mutex and the vector exist before the callback can run, and so
    // that the sink is destroyed before them.
    eng::ScopedLogSink sink_;
};

// Runs a function in its first Update: work done there lands after the frame's drain of
// the main-thread queue, so an answer cannot arrive before the frame ends.
class RunInUpdate : public eng::Behaviour {
public:
    std::function<void()> work;
    void Update() override {
        // The exchange empties work before the call, so it runs once, and the function may itself
        // assign new work for a later Update.
        if (auto w = std::exchange(work, nullptr)) w();
    }
};

// The pieces of a translation screen built in code.
struct ScreenParts {
    // These pointers own nothing: the objects come from the world and must not be used after
    // world.clear().
    eng::GameObject* root = nullptr;
    GoogleTransDemo* controller = nullptr;
    eng::Dropdown* from = nullptr;
    eng::Dropdown* to = nullptr;
    eng::Button* keyedButton = nullptr;
    eng::Button* freeButton = nullptr;
    eng::InputField* input = nullptr;
    eng::Text* result = nullptr;
    eng::Text* status = nullptr;
};

// A world with the game's services, whose translation client talks to a local server.
class TranslationWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    // Distinctive enough that countContaining can search the log for it.
    static constexpr const char* kKey = "test-key-not-logged";

    TranslationWorld() {
        eng::Log::setEchoToStderr(false);
        // Empties whatever an earlier test left on the shared queue before this one steps a frame.
        eng::MainThreadQueue::instance().drain();
        std::filesystem::create_directories(dir_);
        useServices(server.url(), kKey);
    }
    ~TranslationWorld() override {
        // The world goes first, while the services its components may use are still current. The
        // queue is drained only after the services are gone, so nothing they posted reaches the
        // next test.
        world.clear();
        eng::Services::setCurrent(nullptr);
        services.reset();
        eng::MainThreadQueue::instance().drain();
        std::error_code ignored;
        // The error_code overload reports a failure instead of throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(dir_, ignored);
        eng::Log::setEchoToStderr(true);
    }

    // Can be called again in mid-test to change the endpoint or key. The current pointer is
    // cleared before the old object dies, so it never dangles, and the old object is gone before a
    // new one opens the same directory.
    void useServices(const std::string& endpoint, const std::string& key) {
        eng::Services::setCurrent(nullptr);
        services.reset();
        eng::Settings settings;
        settings.translationEndpoint = endpoint;
        settings.translationKey = key;
        settings.analyticsEnabled = false;
        services = std::make_unique<eng::Services>(settings, dir_, eng::UserPaths::contentDir());
        eng::Services::setCurrent(services.get());
    }
    // Acts on the Services object held now; useServices replaces that object.
    void systemLanguageIs(eng::Language language) { services->systemLanguage().set(language); }

    // A screen: the controller on `parent` (a root when null) with every field it knows.
    ScreenParts buildScreen(eng::Transform* parent = nullptr) {
        ScreenParts s;
        s.root = world.createObject("Screen", parent, true);
        // The root stays inactive until every controller field is assigned, so the controller's
        // first active frame finds the whole screen in place.
        s.root->setActive(false);
        auto child = [&](const char* name) { return world.createObject(name, &s.root->transform(), true); };
        s.from = child("From")->addComponent<eng::Dropdown>();
        s.to = child("To")->addComponent<eng::Dropdown>();
        s.keyedButton = child("Keyed")->addComponent<eng::Button>();
        s.freeButton = child("Free")->addComponent<eng::Button>();
        s.input = child("Input")->addComponent<eng::InputField>();
        s.result = child("Result")->addComponent<eng::Text>();
        s.status = child("Status")->addComponent<eng::Text>();
        // A known starting text lets a test tell an untouched result from a cleared or replaced
        // one.
        s.result->text = "earlier";
        s.controller = s.root->addComponent<GoogleTransDemo>();
        s.controller->fromLanguage = s.from;
        s.controller->toLanguage = s.to;
        s.controller->btnTrans = s.keyedButton;
        s.controller->freeTrans = s.freeButton;
        s.controller->formInput = s.input;
        s.controller->currentText = s.result;
        s.controller->statusLine = s.status;
        s.root->setActive(true);
        frames(1);
        return s;
    }
    eng::Text* label(const std::string& name, const std::string& text) {
        auto* t = world.createObject(name, nullptr, true)->addComponent<eng::Text>();
        t->text = text;
        return t;
    }
    // An unknown option fails the test but returns from this helper only, so the caller carries
    // on. With options A, B and C, choosing C sets the value 2.
    static void choose(eng::Dropdown& dropdown, const std::string& option) {
        auto at = std::find(dropdown.options.begin(), dropdown.options.end(), option);
        ASSERT_NE(at, dropdown.options.end()) << option;
        dropdown.setValue(static_cast<int>(at - dropdown.options.begin()));
    }
    // Types the text, picks the languages and presses the free or the keyed button.
    void translate(ScreenParts& s, const std::string& text, const std::string& from, const std::string& to,
                   bool keyed = false) {
        // No frame runs in here; after the press, step the world with frames or framesUntil to
        // receive the answer.
        s.input->setText(text);
        choose(*s.from, from);
        choose(*s.to, to);
        (keyed ? s.keyedButton : s.freeButton)->Press();
    }

    // Advances game time without waiting for real time: 30 frames are half a second to the world.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    // Runs frames until the condition holds, for answers that come from another thread.
    bool framesUntil(const std::function<bool()>& condition) {
        // The limit is ten seconds of real time, so a missing answer ends in false instead of a
        // hang. A frame runs before each check, so even a condition that already holds costs one
        // frame. The short sleep gives the other threads time to work.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            frames(1);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool textBecomes(const eng::Text& text, const std::string& wanted) {
        return framesUntil([&] { return text.text == wanted; });
    }
    // An index past the last request gives a null value, and a body that is not JSON gives a
    // discarded one; neither throws.
    nlohmann::json requestBody(std::size_t index) {
        auto requests = server.requests();
        if (index >= requests.size()) return {};
        return nlohmann::json::parse(requests[index].body, nullptr, false);
    }

    // Declared before the world and the services, so the server and the log outlive both during
    // destruction.
    eng::test::LocalHttpServer server;
    LogLines log;
    eng::World world;
    std::unique_ptr<eng::Services> services;

private:
    static std::string uniqueDirName() {
        // The process id keeps parallel test runs apart and the counter separates fixtures within
        // one run: process 4242 gets translation-test-4242-0, then translation-test-4242-1.
        static std::atomic<int> next{0};
        return "translation-test-" + std::to_string(::getpid()) + "-" + std::to_string(next++);
    }
    // Set by its initialiser before the constructor body runs, which creates the directory and
    // hands it to the services.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / uniqueDirName();
};

} // namespace game::testing
