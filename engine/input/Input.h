#pragma once
#include "engine/core/Vector.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/ScreenOrientation.h"
#include "engine/input/Touch.h"

#include <string>
#include <vector>

namespace eng {

// This frame's input, for behaviours. The input system writes it at the start of every
// frame from the device; it stays the same for the whole frame. Screen points are
// reference-screen pixels (1080 x 1920), origin bottom left.
class Input {
public:
    // The primary pointer: the first finger, or the left mouse button.
    static bool pointerPressed();   // went down this frame
    static bool pointerHeld();      // is down this frame (the frame it went down too)
    static bool pointerReleased();  // went up this frame
    static Vec2 pointerPosition();
    // Movement of the primary pointer since the previous frame.
    static Vec2 pointerDelta();
    // Mouse wheel notches this frame (up and right are positive).
    static Vec2 mouseScrollDelta();

    static int touchCount();
    // The i-th finger on the screen, in the order they went down. An index out of range
    // is an error in the log and reads as a canceled touch.
    static Touch touch(int index);
    static const std::vector<Touch>& touches();

    // Acceleration of the device in g, in its own axes (upright in portrait: (0, -1, 0)).
    static Vec3 acceleration();
    static Gyroscope& gyro();
    static DeviceOrientation deviceOrientation();

    // Whether the screen may turn with the device to either landscape orientation.
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void setAutorotateToLandscapeLeft(bool allowed);
    static void setAutorotateToLandscapeRight(bool allowed);
    // The way the picture is drawn: portrait unless the device is in a landscape
    // orientation the screen may turn to.
    static ScreenOrientation screenOrientation();

    // Text typed this frame; "\b" is an erased character, "\n" a submit.
    static const std::string& inputString();
    // Set while a text field waits for typing: the desktop keys then type instead of
    // working the sensors, and a phone shows its keyboard.
    static bool textEntryActive();
    static void setTextEntryActive(bool active);

    // --- written by the input system ---
    struct Frame {
        std::vector<Touch> touches;
        bool pointerPressed = false;
        bool pointerHeld = false;
        bool pointerReleased = false;
        Vec2 pointerPosition;
        Vec2 pointerDelta;
        Vec2 scrollDelta;
        Vec3 acceleration{0, -1, 0};
        DeviceOrientation deviceOrientation = DeviceOrientation::Portrait;
        ScreenOrientation screenOrientation = ScreenOrientation::Portrait;
        std::string inputString;
    };
    static void publish(Frame frame);
    static const Frame& frame();
    // Back to a device at rest with nothing on the screen (tests, a fresh run).
    static void reset();
};

} // namespace eng
