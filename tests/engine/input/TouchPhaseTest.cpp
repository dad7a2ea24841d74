/*
 * Checks how events queued on a device turn into touches and pointer state, frame by frame. Each
 * test queues events, steps the world with frame() and then reads the static Input functions,
 * which describe the latest frame. Nothing queued is visible before the next frame(), so the order
 * of queueing and stepping decides what a test sees. The primary finger also drives the pointer,
 * while the second finger shows up as a touch only.
 */
#include "InputTestSupport.h"

#include <functional>
#include <vector>

namespace input_test {
namespace {

using eng::Input;
using eng::TouchPhase;
using eng::Vec2;

TEST_F(InputFixture, PrimaryTouchGoesThroughEveryPhaseWithItsMovementPerFrame) {
    // One row: an action on the device, then what Input must report after the single frame that
    // follows it.
    struct Step {
        const char* name;
        std::function<void(eng::InputDevice&)> act;
        TouchPhase phase;
        Vec2 position, delta;
        bool pressed, held, released;
    };
    // The rows run in order on one device, so each delta is measured from the row before: going
    // from {110, 230} to {90, 230} gives {-20, 0}. In the release row the touch still counts
    // although held is already false.
    const std::vector<Step> steps = {
        {"press", [](auto& d) { d.press({100, 200}); }, TouchPhase::Began, {100, 200}, {0, 0}, true, true, false},
        {"move", [](auto& d) { d.moveTo({110, 230}); }, TouchPhase::Moved, {110, 230}, {10, 30}, false, true, false},
        {"stay", [](auto&) {}, TouchPhase::Stationary, {110, 230}, {0, 0}, false, true, false},
        {"move back", [](auto& d) { d.moveTo({90, 230}); }, TouchPhase::Moved, {90, 230}, {-20, 0}, false, true, false},
        {"release", [](auto& d) { d.release(); }, TouchPhase::Ended, {90, 230}, {0, 0}, false, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act(device);
        frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::touch(0).phase, s.phase);
        EXPECT_EQ(Input::touch(0).position, s.position);
        EXPECT_EQ(Input::touch(0).deltaPosition, s.delta);
        EXPECT_EQ(Input::pointerPressed(), s.pressed);
        EXPECT_EQ(Input::pointerHeld(), s.held);
        EXPECT_EQ(Input::pointerReleased(), s.released);
        EXPECT_EQ(Input::pointerPosition(), s.position);
    }
    // An ended touch is reported for one frame. This extra frame must drop it and clear the
    // released flag.
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerReleased());
}

TEST_F(InputFixture, TapWithinOneFrameIsPressedThenReleasedOnTheNextFrame) {
    // Two whole taps are queued before the first frame. A press and its release never share a
    // frame here, so the four events take four frames and the fifth is idle.
    device.press({5, 5});
    device.release();
    device.press({50, 50});
    device.release();
    std::vector<std::pair<bool, bool>> seen;  // pressed, released
    for (int i = 0; i < 5; ++i) {
        frame();
        seen.emplace_back(Input::pointerPressed(), Input::pointerReleased());
    }
    std::vector<std::pair<bool, bool>> expected = {{true, false}, {false, true}, {true, false}, {false, true}, {false, false}};
    EXPECT_EQ(seen, expected);
}

TEST_F(InputFixture, MovesQueuedWithThePressWaitForTheNextFrame) {
    device.press({0, 0});
    device.moveTo({10, 0});
    device.moveTo({30, 0});
    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, (Vec2{0, 0}));
    // Both waiting moves are merged into this frame: from 0 by way of 10 to 30 gives a delta of
    // 30, not the 20 of the last move.
    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).deltaPosition, (Vec2{30, 0}));
}

TEST_F(InputFixture, SecondFingerIsASecondTouchInTheOrderFingersWentDown) {
    // This finger goes down a frame before the primary one, so it takes index 0 and is already
    // Stationary when the other begins.
    device.setSecondFinger(Vec2{700, 700});
    frame();
    device.press({300, 300});
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, eng::InputDevice::kSecondFinger);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(1).fingerId, eng::InputDevice::kPrimaryFinger);
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Began);
    // Only the primary finger is the pointer.
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{300, 300}));

    device.setSecondFinger(Vec2{720, 740});
    device.moveTo({280, 260});
    frame();
    EXPECT_EQ(Input::touch(0).deltaPosition, (Vec2{20, 40}));
    EXPECT_EQ(Input::touch(1).deltaPosition, (Vec2{-20, -40}));

    // An empty optional lifts the second finger. Its touch keeps index 0 for the Ended frame and
    // then goes, which moves the primary finger from index 1 to 0.
    device.setSecondFinger(std::nullopt);
    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).fingerId, eng::InputDevice::kPrimaryFinger);
}

TEST_F(InputFixture, CanceledFingersEndWithoutARelease) {
    device.press({1, 1});
    device.setSecondFinger(Vec2{2, 2});
    frame();
    device.cancelFingers();
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Canceled);
    // The pointer reports a release on a cancel too; the touch phase is what tells it from a
    // normal lift.
    EXPECT_TRUE(Input::pointerReleased());
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, HoverMovesThePointerWithoutATouch) {
    device.moveTo({400, 800});
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{400, 800}));
    // The delta equals the position because the pointer starts at {0, 0}.
    EXPECT_EQ(Input::pointerDelta(), (Vec2{400, 800}));
}

} // namespace
} // namespace input_test
