/*
 * Feeds hand-built SDL events to the desktop controls and reads the effect from the simulated
 * device: the mouse becomes fingers, keys turn, tilt and shake it, and text events become typed
 * text. The helpers hand each event straight to handle(), so no window or event queue is involved.
 * Tilting also needs update(), which moves the device by the time passed while a key is held.
 */
#include "engine/input/DesktopControls.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace input_test {
namespace {

using eng::DeviceOrientation;
using eng::InputDevice;
using eng::Vec2;

// Without a window, window pixels are reference pixels with y from the top.
class DesktopControlsTest : public ::testing::Test {
protected:
    DesktopControlsTest() : controls(device) {}
    // The text entry flag is static; left on, it would stop the H key from opening the help in a
    // later test.
    ~DesktopControlsTest() override { eng::Input::setTextEntryActive(false); }

    void mouseButton(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        controls.handle(e);
    }
    void mouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        controls.handle(e);
    }
    void key(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        controls.handle(e);
    }
    void press(SDL_Keycode code) {
        key(code, true);
        key(code, false);
    }
    void typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // SDL keeps the text in a fixed-size array inside the event, so longer text is cut and
        // still terminated.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        controls.handle(e);
    }

    // `controls` is built on `device`, so `device` has to be declared first: it is then
    // constructed before it and destroyed after it.
    InputDevice device;
    eng::DesktopControls controls;
};

TEST_F(DesktopControlsTest, MouseIsTheFingerAndCtrlAddsAMirroredSecondOne) {
    // The reference screen is 1080 by 1920 with y from the bottom, so window y 1820 becomes 1920 -
    // 1820 = 100.
    mouseButton(true, 100, 1820);
    EXPECT_TRUE(device.fingerIsDown(InputDevice::kPrimaryFinger));
    EXPECT_EQ(device.pointerPosition(), (Vec2{100, 100}));
    key(SDLK_LCTRL, true);
    ASSERT_TRUE(device.fingerIsDown(InputDevice::kSecondFinger));
    mouseMove(200, 1720);
    auto& events = device.pendingFingerEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().finger, InputDevice::kSecondFinger);
    // The mouse is now at (200, 200) in reference pixels; mirrored through the screen's centre
    // that gives (880, 1720).
    EXPECT_EQ(events.back().position, (Vec2{1080 - 200, 1920 - 200}));
    key(SDLK_LCTRL, false);
    EXPECT_FALSE(device.fingerIsDown(InputDevice::kSecondFinger));
    mouseButton(false, 200, 1720);
    EXPECT_FALSE(device.fingerIsDown(InputDevice::kPrimaryFinger));
}

TEST_F(DesktopControlsTest, APressOnTheHelpPutsItAwayAndReachesNothingBehind) {
    press(SDLK_F1);
    ASSERT_TRUE(controls.helpShown());
    mouseButton(true, 540, 960);
    EXPECT_FALSE(device.fingerIsDown(InputDevice::kPrimaryFinger));
    EXPECT_FALSE(controls.helpShown());
    // The swallowed press is released first, so that the next one counts as a new press.
    mouseButton(false, 540, 960);
    mouseButton(true, 540, 960);
    EXPECT_TRUE(device.fingerIsDown(InputDevice::kPrimaryFinger)) << "with the help away the mouse is the finger again";
}

TEST_F(DesktopControlsTest, KeysTurnShakeAndTurnOverTheDevice) {
    struct Case {
        SDL_Keycode key;
        DeviceOrientation orientation;
    };
    // Portrait comes last because the F3 checks below start from it: once over to FaceDown, once
    // back.
    for (Case c : {Case{SDLK_F7, DeviceOrientation::LandscapeLeft}, Case{SDLK_F8, DeviceOrientation::LandscapeRight},
                   Case{SDLK_F6, DeviceOrientation::PortraitUpsideDown}, Case{SDLK_F9, DeviceOrientation::FaceUp},
                   Case{SDLK_F5, DeviceOrientation::Portrait}}) {
        press(c.key);
        EXPECT_EQ(device.orientation(), c.orientation);
    }
    press(SDLK_F3);
    EXPECT_EQ(device.orientation(), DeviceOrientation::FaceDown);
    EXPECT_NEAR(device.acceleration().z, 1, 1e-4f);
    press(SDLK_F3);
    EXPECT_EQ(device.orientation(), DeviceOrientation::Portrait);
    press(SDLK_F2);
    EXPECT_TRUE(device.shaking());
}

TEST_F(DesktopControlsTest, HoldingATiltKeyTurnsTheDeviceAtItsSpeed) {
    key(SDLK_LEFT, true);
    for (int i = 0; i < 30; ++i) controls.update(1.f / 60.f);  // half a second: 45 degrees
    // 45 degrees are 0.785398 radians, so gravity along x reads about -0.707.
    EXPECT_NEAR(device.acceleration().x, -std::sin(0.785398f), 1e-3f);
    // The rate is in radians: 90 degrees a second are about 1.571.
    EXPECT_NEAR(device.rotationRate().z, 90 * 0.0174533f, 1e-3f);
    // The second half second completes 90 degrees, which is recognised as LandscapeLeft.
    for (int i = 0; i < 30; ++i) controls.update(1.f / 60.f);
    EXPECT_EQ(device.orientation(), DeviceOrientation::LandscapeLeft);
    key(SDLK_LEFT, false);
    controls.update(1.f / 60.f);
    EXPECT_EQ(device.rotationRate(), eng::Vec3{});
    press(SDLK_HOME);
    EXPECT_EQ(device.orientation(), DeviceOrientation::Portrait);
}

TEST_F(DesktopControlsTest, LettersTypeOnlyIntoATextFieldAndHelpWaitsMeanwhile) {
    // Outside a text field the typed letter is dropped, and the H key opens the help.
    typed("x");
    press(SDLK_h);
    EXPECT_TRUE(controls.helpShown());
    EXPECT_EQ(device.takeTypedText(), "");

    eng::Input::setTextEntryActive(true);
    typed("h");
    press(SDLK_h);
    press(SDLK_BACKSPACE);
    EXPECT_TRUE(controls.helpShown());
    // The single h comes from the text event, as the H key itself adds nothing; Backspace arrives
    // as a key and becomes \b.
    EXPECT_EQ(device.takeTypedText(), "h\b");
    press(SDLK_F1);
    EXPECT_FALSE(controls.helpShown());
}

} // namespace
} // namespace input_test
