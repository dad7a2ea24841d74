/*
 * Runs the input pipeline once a frame: the desktop controls and sensors write to the device, the
 * tracker takes in its queued finger events, and the result is published for behaviours to read.
 * Window events come in separately through a listener, which passes them to the desktop controls.
 * Without a desktop those writers are not created, and the frame is made from whatever other code
 * put in the device.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Application.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/World.h"
#include "engine/input/DesktopControls.h"
#include "engine/input/InputHelpOverlay.h"
#include "engine/input/InputDevice.h"
#include "engine/input/MotionSensors.h"
#include "engine/render/WindowEvents.h"

namespace eng {
namespace {

std::vector<InputSystem::SensorSource>& sensorSources() {
    static std::vector<InputSystem::SensorSource> sources;
    return sources;
}

} // namespace

void InputSystem::addSensorSource(SensorSource source) { sensorSources().push_back(std::move(source)); }

InputSystem::InputSystem(InputDevice& device, bool desktop) : device_(device) {
    // Both the device and the published state start afresh, so no finger, typed text or autorotate
    // permission carries over from an earlier run.
    device_.reset();
    Input::reset();
    if (!desktop) return;
    sensors_ = std::make_unique<MotionSensors>();
    desktop_ = std::make_unique<DesktopControls>(device_);
    help_ = std::make_unique<InputHelpOverlay>(DesktopControls::helpLines());
    // The lambda holds `this`, so the listener must not outlive the system; the destructor removes
    // it by this handle.
    windowListener_ = WindowEvents::addListener([this](const SDL_Event& e) { desktop_->handle(e); });
}

InputSystem::~InputSystem() {
    if (windowListener_) WindowEvents::removeListener(windowListener_);
}

void InputSystem::readInput(World& world) {
    if (desktop_) {
        desktop_->update(world.clock().unscaledDelta);
        help_->show(world, desktop_->helpShown());
    }
    if (sensors_) {
        sensors_->readInto(device_);
        // Added sources run after the built-in sensors, so a reading they set replaces the
        // sensors' own for this frame.
        for (auto& source : sensorSources()) source(device_);
    }
    // Must come before `nextFrame`, which builds the pointer and the touches from the tracker.
    tracker_.advance(device_.pendingFingerEvents());
    Input::publish(nextFrame());
    Input::gyro().setReading(device_.attitude(), device_.rotationRate());
}

// Meant for one call a frame: it empties the scroll and the typed text, uses up a step of a
// running shake and moves `lastPointer_` on.
Input::Frame InputSystem::nextFrame() {
    Input::Frame f;
    f.touches = tracker_.touches();
    if (const Touch* primary = tracker_.find(InputDevice::kPrimaryFinger)) {
        f.pointerPressed = primary->phase == TouchPhase::Began;
        f.pointerReleased = primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Canceled;
        // Derived from the release, so it is true in the frame of the press and already false in
        // the frame the finger lifts or is canceled.
        f.pointerHeld = !f.pointerReleased;
        f.pointerPosition = primary->position;
    } else {
        f.pointerPosition = device_.pointerPosition();
    }
    // Counts hovering as well as dragging: from (100, 200) to (130, 190) gives (30, -10).
    f.pointerDelta = f.pointerPosition - lastPointer_;
    lastPointer_ = f.pointerPosition;
    f.scrollDelta = device_.takeScroll();
    f.acceleration = device_.takeAccelerationSample();
    f.deviceOrientation = device_.orientation();
    f.screenOrientation = screenOrientationFor(f.deviceOrientation);
    f.inputString = device_.takeTypedText();
    return f;
}

ScreenOrientation InputSystem::screenOrientationFor(DeviceOrientation orientation) const {
    // The new frame is not published yet, so this is still the previous frame's picture.
    ScreenOrientation current = Input::screenOrientation();
    switch (orientation) {
    case DeviceOrientation::LandscapeLeft:
        if (Input::autorotateToLandscapeLeft()) return ScreenOrientation::LandscapeLeft;
        break;
    case DeviceOrientation::LandscapeRight:
        if (Input::autorotateToLandscapeRight()) return ScreenOrientation::LandscapeRight;
        break;
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::Portrait;
    case DeviceOrientation::FaceUp:
    case DeviceOrientation::FaceDown:
    case DeviceOrientation::Unknown: break;
    }
    // Held flat or on an edge the picture stays as it was, unless that way is no longer allowed.
    if (current == ScreenOrientation::LandscapeLeft && !Input::autorotateToLandscapeLeft())
        return ScreenOrientation::Portrait;
    if (current == ScreenOrientation::LandscapeRight && !Input::autorotateToLandscapeRight())
        return ScreenOrientation::Portrait;
    // A device laid flat after an allowed landscape left keeps that picture; once the permission
    // is withdrawn, the check above returns it to portrait though the device has not moved.
    return current;
}

// The initializer runs at program start and registers the factory; a headless application gets a
// system without desktop controls or sensors.
[[maybe_unused]] static const bool registered =
    SystemRegistry::instance().add("input", system_priority::input, [](Application& app) {
        return std::make_unique<InputSystem>(InputDevice::simulated(), !app.headless());
    });

} // namespace eng
