// The automation inside a set-up application: `click` and `tap` reach a real button
// through the simulated device, the input system and the UI event system; `screenshot`
// gets the renderer's frame; analytics events and the system language are the services'.
#include "AutomationProbe.h"
#include "engine/core/HeadlessLaunch.h"

#include "engine/automation/EventHistory.h"
#include "engine/automation/ScriptContext.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace automation_test {
namespace {

namespace fs = std::filesystem;

// A running application with an overlay canvas: a 400 x 200 Play button centred at
// (540, 660) whose onClick adds 2 to the probe on Game, and a full-screen Cover that
// can be shown over it.
class AutomationInApplication : public ::testing::Test {
protected:
    // Builds the scene in code, then the script context last, because the context is given the
    // finished world and the frame function that drives it.
    void SetUp() override {
        eng::LaunchOptions options = eng::test::headlessInFreshProfile("automation-ui");
        profile_ = options.profile;
        ASSERT_TRUE(app_.setUp(options));
        eng::World& world = app_.world();
        eng::GameObject* game = world.createObject("Game");
        probe_ = game->addComponent<AutomationProbe>();
        eng::GameObject* canvas = world.createObject("Canvas", nullptr, true);
        canvas->addComponent<eng::Canvas>();
        eng::GameObject* play = world.createObject("Play", &canvas->transform());
        auto& rect = static_cast<eng::RectTransform&>(play->transform());
        // The offset is taken from the centre of the 1080 x 1920 screen, so the button's centre
        // lies at (540, 960 - 300) = (540, 660). With its size it spans 560 to 760 in height,
        // which is why a touch at y = 1500 misses it.
        rect.anchoredPosition = {0, -300};
        rect.sizeDelta = {400, 200};
        play->addComponent<eng::Image>();
        // The listener is bound by component and operation name with a fixed argument, so each
        // click that counts raises the score by exactly 2 and the score tells how many clicks
        // arrived.
        play->addComponent<eng::Button>()->onClick.add(game, "AutomationProbe", "AddScore", 2);
        cover_ = world.createObject("Cover", &canvas->transform());
        static_cast<eng::RectTransform&>(cover_->transform()).stretchToParent();
        cover_->addComponent<eng::Image>();
        // Starts hidden so that the button can be reached; a test that wants it covered has to
        // activate the cover itself.
        cover_->setActive(false);
        // Script frames are whole application frames, so a simulated touch passes through the
        // input and UI systems. Stepping the world alone would not go through app_.frame().
        context_ = std::make_unique<eng::ScriptContext>(world, [this] { app_.frame(); }, history_);
        // The writer is set only when the application can capture its screen, as there would be no
        // frame to save otherwise.
        if (app_.screenCapture())
            context_->setScreenshotWriter([this](const fs::path& file) { return app_.saveScreenshot(file); });
    }
    // The context goes first because its callbacks call into app_. The error code overload keeps a
    // failed deletion of the profile from throwing out of the teardown.
    void TearDown() override {
        context_.reset();
        std::error_code ignored;
        fs::remove_all(profile_, ignored);
    }
    // Empties the error text first, so errors_ describes the latest script alone. The runner is
    // new each time but the context is shared, so a held finger or a recorded event carries over
    // from one run to the next.
    int run(const std::string& script) {
        errors_.str("");
        return eng::ScriptRunner(*context_, errors_).run(script, "ui.txt");
    }

    // Declared before the other members so that it is destroyed after them; the world the context
    // works on belongs to it.
    eng::Application app_{{"automation-test", "automation test", {}}};
    fs::path profile_;
    AutomationProbe* probe_ = nullptr;
    eng::GameObject* cover_ = nullptr;
    eng::EventHistory history_;
    std::unique_ptr<eng::ScriptContext> context_;
    std::ostringstream errors_;
};

// The score goes 2 after the click, 4 after the tap on the button found by its bound operation,
// and 6 after the tap at its centre. The tap at y = 1500 is outside the button, so the score stays
// at 6.
TEST_F(AutomationInApplication, ClickAndTapPressTheButtonAsAFingerWould) {
    ASSERT_EQ(run("frames 1\nclick @Canvas/Play\nexpect-value AutomationProbe.score 2\n"
                  "click bound:AutomationProbe.AddScore\ntap 540 660\ntap 540 1500\n"
                  "expect-value AutomationProbe.score 6"),
              eng::ScriptRunner::kPassed)
        << errors_.str();
}

// The click command itself succeeds here: it presses at the button's position, and the cover
// receives the touch instead. The unchanged score is what proves it.
TEST_F(AutomationInApplication, ACoveredButtonDoesNotHearTheClick) {
    cover_->setActive(true);
    EXPECT_EQ(run("frames 1\nclick @Canvas/Play\nexpect-value AutomationProbe.score 0"), eng::ScriptRunner::kPassed)
        << errors_.str();
}

// The finger goes down on the button at y = 660 and moves in five steps of (1500 - 660) / 5 = 168
// pixels, so it is released far outside and the press must not count as a click.
TEST_F(AutomationInApplication, ADragAwayFromTheButtonIsNoClick) {
    EXPECT_EQ(run("frames 1\ndrag @Canvas/Play 540 1500 5\nexpect-value AutomationProbe.score 0"),
              eng::ScriptRunner::kPassed)
        << errors_.str();
}

TEST_F(AutomationInApplication, AWorldObjectIsTouchedWhereTheMainCameraShowsIt) {
    eng::World& world = app_.world();
    eng::GameObject* eye = world.createObject("Eye");
    eye->setTag("MainCamera");
    eye->transform().setPosition({0, 0, -10});
    // The size is half the height of the view: 1920 pixels show 10 units, hence 192 pixels a unit.
    eye->addComponent<eng::Camera>()->orthographicSize = 5;  // 192 pixels a unit
    world.createObject("Ball")->transform().setPosition({1, 2, 0});
    // A press without a release leaves the finger down, so the pointer position can be read after
    // the script has ended.
    ASSERT_EQ(run("frames 1\npress @Ball"), eng::ScriptRunner::kPassed) << errors_.str();
    eng::Vec2 touched = eng::InputDevice::simulated().pointerPosition();
    // The ball is 1 unit right of and 2 units above the camera's axis, which meets the screen at
    // its centre (540, 960). The touch is therefore expected at (732, 1344).
    EXPECT_NEAR(touched.x, 540 + 192, 0.01);
    EXPECT_NEAR(touched.y, 960 + 2 * 192, 0.01);
    // Lifts the finger again, since the simulated device is reached through a static call and does
    // not belong to this fixture.
    EXPECT_EQ(run("release"), eng::ScriptRunner::kPassed) << errors_.str();
}

TEST_F(AutomationInApplication, SensorCommandsSetTheSimulatedDevice) {
    eng::InputDevice& device = eng::InputDevice::simulated();
    ASSERT_EQ(run("orientation face-down"), eng::ScriptRunner::kPassed) << errors_.str();
    EXPECT_EQ(device.orientation(), eng::DeviceOrientation::FaceDown);
    EXPECT_NEAR(device.acceleration().z, 1, 1e-4);  // held screen down, gravity follows
    ASSERT_EQ(run("acceleration 0.5 -1 0\nrotation-rate 0 0 3\nattitude 0 0 1 1"), eng::ScriptRunner::kPassed);
    EXPECT_EQ(device.acceleration(), (eng::Vec3{0.5f, -1, 0}));
    EXPECT_EQ(device.rotationRate(), (eng::Vec3{0, 0, 3}));
    // The script's quaternion (0, 0, 1, 1) has length sqrt(2), and the device holds it normalised:
    // z = 1 / sqrt(2), about 0.7071.
    EXPECT_NEAR(device.attitude().z, std::sqrt(0.5f), 1e-5);
    ASSERT_EQ(run("shake"), eng::ScriptRunner::kPassed);
    EXPECT_FALSE(device.shaking()) << "the command runs the whole shake";
    // Puts the device back upright so that the face-down orientation is not left behind for
    // whatever uses it next.
    ASSERT_EQ(run("orientation portrait"), eng::ScriptRunner::kPassed);
}

TEST_F(AutomationInApplication, ScreenshotWritesTheLastFrameAsAPng) {
    fs::path file = profile_ / "shot.png";
    // The path is quoted because the script splits words at spaces, and a temporary folder may
    // contain some.
    ASSERT_EQ(run("frames 1\nscreenshot \"" + file.string() + "\""), eng::ScriptRunner::kPassed) << errors_.str();
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // A PNG file starts with one non-text byte followed by these three letters, so the comparison
    // skips the first. If the file could not be read, the zeroed buffer makes it fail.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(AutomationInApplication, EventChecksHearTheGamesAnalytics) {
    eng::Services* services = eng::Services::current();
    ASSERT_NE(services, nullptr);
    services->analytics().logEvent("level_won", {{"level", 3}});
    EXPECT_EQ(run("frames 1\nexpect-event level_won\nexpect-no-event level_lost"), eng::ScriptRunner::kPassed)
        << errors_.str();
    // An event that was not heard is a failed check, not a script error, and the message lists the
    // events that were.
    EXPECT_EQ(run("expect-event level_lost"), eng::ScriptRunner::kFailed);
    EXPECT_NE(errors_.str().find("seen:     events: level_won"), std::string::npos) << errors_.str();
    EXPECT_EQ(run("expect-no-event level_won"), eng::ScriptRunner::kFailed);

    // With a key and a value: the value the event carries under exactly that key.
    services->analytics().logEvent("level_named", {{" name", std::string("Twelve")}});
    // The earlier level_won is still in the history, as it outlives a single run. The quotes keep
    // the leading space in the key, and the same key without the space must find nothing.
    EXPECT_EQ(run("frames 1\nexpect-event level_won level 3\nexpect-event level_named \" name\" Twelve\n"
                  "expect-no-event level_won level 4\nexpect-no-event level_named name Twelve"),
              eng::ScriptRunner::kPassed)
        << errors_.str();
    // The event carries 3, so both 3.5 and a word that is no number simply fail to match. Leaving
    // the value out is different: the line is malformed and the script is rejected.
    EXPECT_EQ(run("expect-event level_won level 3.5"), eng::ScriptRunner::kFailed);
    EXPECT_EQ(run("expect-event level_won level three"), eng::ScriptRunner::kFailed);
    EXPECT_EQ(run("expect-event level_won level"), eng::ScriptRunner::kBadScript) << "a key without its value";
}

TEST_F(AutomationInApplication, LangSetsTheSystemLanguage) {
    ASSERT_EQ(run("lang pt-BR"), eng::ScriptRunner::kPassed) << errors_.str();
    // The region part of the tag is dropped, so pt-BR gives the language pt.
    EXPECT_EQ(eng::Services::current()->systemLanguage().code(), "pt");
    EXPECT_EQ(run("lang xx"), eng::ScriptRunner::kBadScript);
    EXPECT_NE(errors_.str().find("ui.txt:1: lang: no language has the code 'xx'"), std::string::npos) << errors_.str();
}

} // namespace
} // namespace automation_test
