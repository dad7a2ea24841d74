/*
 * Checks behaviours that react to device motion, to two fingers or to elapsed time by setting the
 * simulated device and stepping the world frame by frame. A device change is seen only once a
 * frame has run, so the tests alternate input and frames before reading a result. Call counters
 * hooked to the event lists tell how often a behaviour fired, while its own fields and its
 * transform tell with what value. Table-driven tests make a fresh behaviour per case, except the
 * pinch table, which reuses one and resets its counter.
 */
#include "ToolkitStage.h"

#include "game/toolkit/Acceleratometer.h"
#include "game/toolkit/MoveForward.h"
#include "game/toolkit/Rotate.h"
#include "game/toolkit/ZoomInZoomOut.h"

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using MotionBehaviours = ToolkitStage;

class Shaking : public ToolkitStage {
protected:
    // invokeOnce chooses between one call in the detector's life and a call on each frame the jolt
    // lasts; both kinds can listen to the same device side by side.
    Acceleratometer* detector(const std::string& name, bool once, CallCounter* heard) {
        auto* d = world.createObject(name)->addComponent<Acceleratometer>();
        d->invokeOnce = once;
        countInto(d->OnShake, heard);
        return d;
    }
};

TEST_F(Shaking, AStillOrSlowlyTurnedDeviceNeverShakesAJoltShakesOnceOrOnEveryFrameItLasts) {
    CallCounter* once = counter("Once");
    CallCounter* always = counter("Always");
    detector("OnceDetector", true, once);
    detector("EveryFrameDetector", false, always);
    seconds(2);
    EXPECT_EQ(once->calls + always->calls, 0) << "held still upright";

    // Turned from upright onto its side over a second: the average follows, no shake.
    for (int i = 1; i <= 60; ++i) {
        // The vector keeps a length of 1 g while it swings from (0, -1, 0) to (-1, 0, 0), changing
        // by only about 0.026 g a frame. That is slow enough for the average to keep up.
        const float t = static_cast<float>(i) / 60.f * 1.5707964f;
        device().setAcceleration({-std::sin(t), -std::cos(t), 0});
        frames(1);
    }
    seconds(2);
    EXPECT_EQ(once->calls + always->calls, 0) << "turned slowly";

    device().shake();  // ten frames of a 4 g jolt, back and forth
    seconds(0.5f);
    EXPECT_EQ(once->calls, 1);
    // The repeating detector has to fire on each frame of the jolt, so its count equals the jolt's
    // length, and twice that after the second one.
    EXPECT_EQ(always->calls, eng::InputDevice::kShakeFrames);
    device().shake();
    seconds(0.5f);
    EXPECT_EQ(once->calls, 1) << "once per life of the detector";
    EXPECT_EQ(always->calls, 2 * eng::InputDevice::kShakeFrames);
}

struct ThresholdCase {
    const char* what;
    float joltG;  // a change of acceleration held from one frame on
    bool shakes;
};

TEST_F(Shaking, TheThresholdIsTwoGAgainstTheFilteredAverage) {
    // The cases close in on the limit from both sides: 1.95 g must stay silent and 2.1 g must
    // fire.
    const ThresholdCase cases[] = {
        {"a bump of 1.5 g", 1.5f, false},
        {"a bump of 1.95 g", 1.95f, false},
        {"a jolt of 2.1 g", 2.1f, true},
        {"a jolt of 3 g", 3.f, true},
    };
    for (const ThresholdCase& c : cases) {
        CallCounter* heard = counter(c.what);
        Acceleratometer* d = detector(c.what, true, heard);
        // Two frames upright give the detector a settled average. The jolt then goes along z only,
        // so the change from the average has the length joltG. It lasts one frame, since a longer
        // one would pull the average after it.
        device().setAcceleration({0, -1, 0});
        frames(2);
        device().setAcceleration({0, -1, c.joltG});
        frames(1);
        device().setAcceleration({0, -1, 0});
        frames(1);
        EXPECT_EQ(heard->calls == 1, c.shakes) << c.what;
        EXPECT_EQ(d->hasShaken(), c.shakes) << c.what;
        world.destroy(d);
        frames(1);
    }
}

TEST_F(Shaking, TheFirstDetectorIsTheInstanceUntilItsSceneGoes) {
    auto* first = world.createObject("First")->addComponent<Acceleratometer>();
    auto* second = world.createObject("Second")->addComponent<Acceleratometer>();
    EXPECT_EQ(Acceleratometer::Instance(), first);
    CallCounter* heard = counter("Heard");
    // invokeOnce is left at its default here; the single call for a jolt of several frames shows
    // that the default is to fire once.
    countInto(second->OnShake, heard);
    frames(1);
    device().shake();
    seconds(0.3f);
    EXPECT_EQ(heard->calls, 1) << "a second detector keeps working";
    // This destroys both detectors and the counter, so first, second and heard must not be used
    // from here on. The instance has to become null with them, or the next scene would be handed a
    // dead pointer.
    world.clear();
    EXPECT_EQ(Acceleratometer::Instance(), nullptr);
    auto* next = world.createObject("Next")->addComponent<Acceleratometer>();
    EXPECT_EQ(Acceleratometer::Instance(), next) << "the detector of a fresh scene takes over";
}

TEST_F(Shaking, ADisabledDetectorHearsNoShake) {
    CallCounter* heard = counter("Heard");
    Acceleratometer* d = detector("Detector", true, heard);
    frames(1);
    d->setEnabled(false);
    device().shake();
    // Half a second outlasts the jolt, so nothing of it is left to be heard once the detector is
    // enabled again.
    seconds(0.5f);
    EXPECT_EQ(heard->calls, 0);
    d->setEnabled(true);
    device().shake();
    seconds(0.5f);
    EXPECT_EQ(heard->calls, 1);
}

struct ZoomCase {
    const char* what;
    float fromApart, toApart;  // finger distance at the start and the end
    int steps;
    float perFrameAmount;      // the amount of each moving frame
};

class Zooming : public ToolkitStage {
protected:
    // Two fingers on a horizontal line through the screen centre, moved apart or
    // together in even steps and left on the screen; the amount of every frame is kept.
    std::vector<float> amounts(ZoomInZoomOut* zoom, float fromApart, float toApart, int steps) {
        std::vector<float> seen;
        // Finger 0 is on the left and finger 1 on the right, each half the distance from the
        // centre.
        auto at = [](float apart, int finger) { return kScreenCentre + eng::Vec2{finger == 0 ? -apart / 2 : apart / 2, 0}; };
        device().fingerDown(0, at(fromApart, 0));
        device().fingerDown(1, at(fromApart, 1));
        frames(1);
        seen.push_back(zoom->zoomModifier);
        for (int i = 1; i <= steps; ++i) {
            // For 200 to 600 in ten steps the distance grows to 240, 280 and so on. Working from
            // the start each time keeps rounding errors from adding up.
            const float apart = fromApart + (toApart - fromApart) * static_cast<float>(i) / static_cast<float>(steps);
            device().fingerMove(0, at(apart, 0));
            device().fingerMove(1, at(apart, 1));
            frames(1);
            seen.push_back(zoom->zoomModifier);
        }
        return seen;
    }
    // Lifting is a frame of its own with both fingers still there, ending.
    void lift() {
        device().fingerUp(0);
        device().fingerUp(1);
        frames(1);
    }
};

TEST_F(Zooming, PinchingAndSpreadingBothGiveTheFingersRelativeMovementTimesTheSpeed) {
    // The amount carries no direction: spreading and pinching by 40 px a frame both give 4, which
    // is the default speed of 0.1 times 40.
    const ZoomCase cases[] = {
        // Each finger moves 20 px a frame the other way: 40 px of relative movement.
        {"spread", 200, 600, 10, 4.f},
        {"pinch", 600, 200, 10, 4.f},
        {"held still", 300, 300, 5, 0.f},
    };
    auto* zoom = world.createObject("Zoom")->addComponent<ZoomInZoomOut>();
    CallCounter* heard = counter("Heard");
    countInto(zoom->OnZoomEvents, heard);
    for (const ZoomCase& c : cases) {
        heard->calls = 0;
        std::vector<float> seen = amounts(zoom, c.fromApart, c.toApart, c.steps);
        lift();
        // One frame for putting the fingers down, one per step and one for the lift: 10 + 2 = 12
        // for the spread.
        EXPECT_EQ(heard->calls, c.steps + 2) << c.what << ": every frame with two fingers, the lift too";
        EXPECT_FLOAT_EQ(zoom->zoomModifier, 0) << c.what << ": the fingers did not move as they lifted";
        EXPECT_FLOAT_EQ(seen.front(), 0) << c.what << ": the fingers just went down";
        for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.perFrameAmount, 1e-3f) << c.what << " " << i;
        // The distance is still readable after the lift and keeps its last value.
        EXPECT_NEAR(zoom->fingerDistanceNow(), c.toApart, 1e-3f) << c.what;
    }
}

TEST_F(Zooming, OneOrThreeFingersLeaveTheLastAmount) {
    auto* zoom = world.createObject("Zoom")->addComponent<ZoomInZoomOut>();
    zoom->zoomModifierSpeed = 0.5f;
    CallCounter* heard = counter("Heard");
    countInto(zoom->OnZoomEvents, heard);
    // From 100 to 300 in two steps is 100 px a frame, times the speed of 0.5 gives 50. The fingers
    // stay down for the part with a third one.
    amounts(zoom, 100, 300, 2);  // 100 px relative movement a frame
    EXPECT_NEAR(zoom->zoomModifier, 50, 1e-3f);
    const int callsWithTwo = heard->calls;

    device().fingerDown(2, {700, 700});  // a third finger: no zoom
    // One of the first two fingers moves as well, so a zoom that ignored the third finger would be
    // noticed.
    device().fingerMove(0, {100, 960});
    frames(1);
    device().fingerMove(2, {900, 900});
    frames(1);
    EXPECT_EQ(heard->calls, callsWithTwo);
    EXPECT_NEAR(zoom->zoomModifier, 50, 1e-3f);
    device().fingerUp(0);
    device().fingerUp(1);
    device().fingerUp(2);
    // The fingers are still there, ending, in the first of these frames and gone in the second.
    // The count is taken afterwards, so the single-finger part starts from an empty screen.
    frames(2);

    const int callsBefore = heard->calls;
    device().press({200, 200});
    frames(1);
    device().moveTo({400, 300});
    frames(1);
    device().release();
    frames(1);
    EXPECT_EQ(heard->calls, callsBefore) << "one finger: no zoom";
}

struct SpinCase {
    const char* what;
    float frameSeconds;
    int frames;
};

TEST_F(MotionBehaviours, RotateTurnsAHundredDegreesASecondAboutTheVerticalAxisWhateverTheFrameRate) {
    // The frames of each case add up to one second: 60 x 1/60, 25 x 0.04 and 10 x 0.1. The turn
    // must therefore be 100 degrees in all three.
    const SpinCase cases[] = {{"60 frames a second", 1.f / 60.f, 60}, {"25 frames a second", 0.04f, 25},
                              {"uneven frames", 0.1f, 10}};
    for (const SpinCase& c : cases) {
        eng::GameObject* o = world.createObject(c.what);
        o->transform().setEulerAngles({0, 20, 0});
        auto* spinner = o->addComponent<Rotate>();
        for (int i = 0; i < c.frames; ++i) world.step(c.frameSeconds);
        // The first frame starts the spinner and already turns it.
        EXPECT_NEAR(spinner->angles().y, 20 + 100, 0.01f) << c.what;
        EXPECT_NEAR(spinner->angles().x, 0, 1e-4f) << c.what;
        const eng::Vec3 facing = o->transform().transformDirection({0, 0, 1});
        // Turning (0, 0, 1) by 120 degrees about the vertical axis gives x = sin 120°, about
        // 0.866, so the transform itself has turned and not just the reported angle.
        EXPECT_NEAR(facing.x, std::sin(120.f * 3.14159265f / 180.f), 1e-3f) << c.what;
        world.destroy(o);
        world.step(c.frameSeconds);
    }
}

struct Press {
    bool forwardButton;  // which button, and pressed (true) or released (false)
    bool state;
};

struct MoveCase {
    const char* what;
    std::vector<Press> presses;
    bool expectForward, expectBackward;
};

TEST_F(MotionBehaviours, MoveForwardButtonsSwitchMotionOnForGood) {
    // A press switches on both directions, a release only its own, and nothing switches one off.
    // In the last case the press has already set both, so the two releases change nothing.
    const MoveCase cases[] = {
        {"nothing pressed", {}, false, false},
        {"forward pressed", {{true, true}}, true, true},
        {"forward released only", {{true, false}}, true, false},
        {"backward pressed", {{false, true}}, true, true},
        {"backward released only", {{false, false}}, false, true},
        {"pressed and released", {{true, true}, {true, false}, {false, false}}, true, true},
    };
    for (const MoveCase& c : cases) {
        auto* mover = world.createObject(c.what)->addComponent<MoveForward>();
        for (const Press& p : c.presses) {
            if (p.forwardButton) mover->Forward(p.state);
            else mover->Backward(p.state);
        }
        EXPECT_EQ(mover->movingForward(), c.expectForward) << c.what;
        EXPECT_EQ(mover->movingBackward(), c.expectBackward) << c.what;
        world.destroy(&mover->gameObject());
    }
}

TEST_F(MotionBehaviours, MoveForwardStepsTowardsTheForwardPointBySpeedTimesFrameTime) {
    eng::GameObject* o = world.createObject("Cart");
    o->transform().setPosition(eng::Vec3{6, 8, 1});
    auto* mover = o->addComponent<MoveForward>();
    mover->speed = 6;
    // Neither direction is on yet, so this frame moves nothing and the 60 frames after the button
    // make exactly one second of travel.
    frames(1);
    mover->Backward(false);  // only the backward step: towards (0, 0, -1)
    frames(60);
    const eng::Vec3 target{0, 0, -1};
    const eng::Vec3 start{6, 8, 1};
    const float travelled = eng::Vec3::distance(start, o->transform().position());
    EXPECT_NEAR(travelled, 6, 0.01f) << "six units in a second";
    // The way covered and the way left add up to the full distance only on the straight line; a
    // detour would make the sum larger. Here 6 + 4.2 is about 10.2, the length of (6, 8, 2).
    EXPECT_NEAR(eng::Vec3::distance(o->transform().position(), target) + travelled, eng::Vec3::distance(start, target),
                0.01f)
        << "on the straight line to the point";
    // The remaining 4.2 units take about 0.7 s at this speed, so most of the three seconds tests
    // that the cart neither overshoots nor swings about the point.
    seconds(3);
    EXPECT_NEAR(eng::Vec3::distance(o->transform().position(), target), 0, 1e-4f) << "it stops on the point";
}

} // namespace
} // namespace game::testing
