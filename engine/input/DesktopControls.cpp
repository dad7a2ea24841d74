/*
 * Turns SDL mouse, touch, keyboard and wheel events into fingers, text and device poses on an
 * InputDevice. handle() applies presses and key commands as they arrive and records which turning
 * keys are held; update() then rotates the pose by the elapsed time and keeps SDL's text input in
 * step with the game's. Mouse and real touches share the device's finger slots, so each path
 * checks the other's state before taking or releasing one.
 */
#include "engine/input/DesktopControls.h"

#include "engine/input/DevicePose.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/render/WindowEvents.h"

#include <cmath>

namespace eng {
namespace {

constexpr Vec2 kScreenCentre{540, 960};
constexpr float kRadiansPerDegree = 0.017453293f;

bool isHelpKey(SDL_Keycode key) { return key == SDLK_F1 || key == SDLK_h; }

} // namespace

// Starting from the device's own attitude makes the first key turn continue from it rather than
// jump.
DesktopControls::DesktopControls(InputDevice& device) : device_(device) { pose_ = device.attitude(); }

std::vector<std::string> DesktopControls::helpLines() {
    return {
        "Mouse: the finger (press, drag, release); wheel: scroll lists",
        "Ctrl held: a second finger, mirrored about the centre (pinch, spread)",
        "Arrow keys held: tilt left / right, forward / back",
        "Page Up / Page Down held: turn about the long axis",
        "Home: hold the device upright again",
        "F2: shake",
        "F3: turn over (face down) and back",
        "F5 portrait, F6 upside down, F7 landscape left, F8 landscape right, F9 face up",
        "F1 or H: show or hide this help",
    };
}

void DesktopControls::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(e.key, e.type == SDL_KEYDOWN); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onMouseButton(e.button, e.type == SDL_MOUSEBUTTONDOWN); break;
    case SDL_MOUSEMOTION: onMouseMotion(e.motion); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: onFinger(e.tfinger); break;
    case SDL_MOUSEWHEEL: {
        // SDL reports a flipped wheel with its signs reversed; multiplying by -1 undoes that.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        device_.scroll(Vec2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * flip);
        break;
    }
    case SDL_TEXTINPUT:
        if (Input::textEntryActive()) device_.typeText(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The matching releases may never reach a window without focus, so the fingers are
            // cancelled now. The flag and the map are cleared with them, or they would describe
            // fingers the device no longer holds.
            device_.cancelFingers();
            mouseDown_ = false;
            fingers_.clear();
        }
        break;
    default: break;
    }
}

void DesktopControls::onMouseButton(const SDL_MouseButtonEvent& b, bool down) {
    // SDL also sends mouse events made from touches. onFinger handles the touch itself, so letting
    // these through would count it twice.
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
    mouse_ = WindowEvents::windowToScreen({static_cast<float>(b.x), static_cast<float>(b.y)});
    // The help covers the screen: a press there puts it away and reaches nothing behind.
    if (down && helpShown_) {
        helpShown_ = false;
        return;
    }
    // The release below is sent only if the primary finger is still down: it may have been
    // cancelled by a focus loss, or its press may have been spent on closing the help.
    mouseDown_ = down;
    if (down)
        device_.press(mouse_);
    else if (device_.fingerIsDown(InputDevice::kPrimaryFinger))
        device_.release();
    followSecondFinger();
}

void DesktopControls::onMouseMotion(const SDL_MouseMotionEvent& m) {
    if (m.which == SDL_TOUCH_MOUSEID) return;
    mouse_ = WindowEvents::windowToScreen({static_cast<float>(m.x), static_cast<float>(m.y)});
    device_.moveTo(mouse_);
    followSecondFinger();
}

void DesktopControls::onFinger(const SDL_TouchFingerEvent& f) {
    Vec2 point = WindowEvents::normalizedWindowToScreen({f.x, f.y});
    auto id = static_cast<long long>(f.fingerId);
    if (f.type == SDL_FINGERDOWN) {
        // Looks for the lowest free slot from 1 up, rescanning the map after each step: with 1 and
        // 2 taken it stops at 3.
        int ours = 1;
        for (bool taken = true; taken && ours < InputDevice::kFingerSlots; ) {
            taken = false;
            for (auto& [sdl, mine] : fingers_)
                if (mine == ours) taken = true;
            if (taken) ++ours;
        }
        // The first finger on a touch screen is the primary pointer, as on a phone.
        if (fingers_.empty() && !mouseDown_) ours = InputDevice::kPrimaryFinger;
        // With no slot free the finger is not recorded, so its later motion and release find no
        // entry and are dropped.
        if (ours >= InputDevice::kFingerSlots) return;
        fingers_[id] = ours;
        device_.fingerDown(ours, point);
        return;
    }
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    if (f.type == SDL_FINGERMOTION) {
        device_.fingerMove(it->second, point);
    } else {
        device_.fingerUp(it->second);
        // Frees the slot for the next finger.
        fingers_.erase(it);
    }
}

void DesktopControls::onKey(const SDL_KeyboardEvent& key, bool down) {
    SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_LCTRL || code == SDLK_RCTRL) {
        mirrorKey_ = down;
        followSecondFinger();
        return;
    }
    // Opposite keys share one variable, and a release clears it only if it still holds that key's
    // direction. Left sets turnZ_ to 1, Right pressed meanwhile sets -1, releasing Left then
    // changes nothing, and releasing Right gives 0.
    switch (code) {
    case SDLK_LEFT: turnZ_ = down ? 1 : (turnZ_ == 1 ? 0 : turnZ_); return;
    case SDLK_RIGHT: turnZ_ = down ? -1 : (turnZ_ == -1 ? 0 : turnZ_); return;
    case SDLK_UP: turnX_ = down ? -1 : (turnX_ == -1 ? 0 : turnX_); return;
    case SDLK_DOWN: turnX_ = down ? 1 : (turnX_ == 1 ? 0 : turnX_); return;
    case SDLK_PAGEUP: turnY_ = down ? 1 : (turnY_ == 1 ? 0 : turnY_); return;
    case SDLK_PAGEDOWN: turnY_ = down ? -1 : (turnY_ == -1 ? 0 : turnY_); return;
    default: break;
    }
    // Handled before the repeat check below, so a held Backspace or Enter keeps acting.
    if (down && Input::textEntryActive()) {
        if (code == SDLK_BACKSPACE) device_.pressBackspace();
        if (code == SDLK_RETURN || code == SDLK_KP_ENTER) device_.typeText("\n");
    }
    if (!down || key.repeat) return;
    // While a text field takes typing, letters type; function keys still work.
    if (code == SDLK_h && Input::textEntryActive()) return;
    if (isHelpKey(code)) {
        helpShown_ = !helpShown_;
        return;
    }
    switch (code) {
    // held_ is the orientation last passed to turnTo; tilting and turning over leave it alone, so
    // Home undoes both.
    case SDLK_HOME: turnTo(held_); break;
    case SDLK_F2: device_.shake(); break;
    case SDLK_F3: turnOver(); break;
    case SDLK_F5: turnTo(DeviceOrientation::Portrait); break;
    case SDLK_F6: turnTo(DeviceOrientation::PortraitUpsideDown); break;
    case SDLK_F7: turnTo(DeviceOrientation::LandscapeLeft); break;
    case SDLK_F8: turnTo(DeviceOrientation::LandscapeRight); break;
    case SDLK_F9: turnTo(DeviceOrientation::FaceUp); break;
    default: break;
    }
}

// Run after each change of the mouse or the Ctrl key. The second finger is the mouse point
// reflected through the centre: (300, 500) gives (1080 - 300, 1920 - 500) = (780, 1420). It is
// lifted only while no real touch is tracked, since a touch may be holding that slot.
void DesktopControls::followSecondFinger() {
    bool wanted = mirrorKey_ && mouseDown_;
    if (wanted)
        device_.setSecondFinger(kScreenCentre * 2.f - mouse_);
    else if (device_.fingerIsDown(InputDevice::kSecondFinger) && fingers_.empty())
        device_.setSecondFinger(std::nullopt);
}

// pose_ is set alongside the device so that later key turns start from this orientation. Clearing
// turnedOver_ makes the next F3 turn over from here instead of restoring an older pose.
void DesktopControls::turnTo(DeviceOrientation orientation) {
    held_ = orientation;
    turnedOver_ = false;
    pose_ = DevicePose::of(orientation);
    device_.turnTo(orientation);
}

void DesktopControls::turnOver() {
    if (turnedOver_) {
        turnedOver_ = false;
        holdPose(poseBeforeTurnOver_);
        return;
    }
    // Saved before holdPose overwrites pose_, so the second F3 can return to the exact tilt.
    poseBeforeTurnOver_ = pose_;
    turnedOver_ = true;
    holdPose(DevicePose::of(DeviceOrientation::FaceDown));
}

void DesktopControls::holdPose(Quaternion pose) {
    // Normalizing on every call keeps rounding errors from building up as update() multiplies
    // small turns together.
    pose_ = pose.normalized();
    Vec3 gravity = DevicePose::gravity(pose_);
    device_.setAttitude(pose_);
    device_.setAcceleration(gravity);
    DeviceOrientation seen = DevicePose::classify(gravity);
    // A pose between orientations classifies as Unknown and is not passed on, so the device keeps
    // the last clear one.
    if (seen != DeviceOrientation::Unknown) device_.setOrientation(seen);
}

void DesktopControls::update(float seconds) {
    syncTextEntry();
    Vec3 turning{static_cast<float>(turnX_), static_cast<float>(turnY_), static_cast<float>(turnZ_)};
    // With no key held the rate is set to zero explicitly, or the device would keep the last one.
    // Returning here also keeps a zero axis out of angleAxis.
    if (turning == Vec3{}) {
        device_.setRotationRate({});
        return;
    }
    // The angle is scaled by the length of `turning`, so keys on two axes turn about 1.41 times as
    // far around the diagonal. That matches the rate reported below, where each held axis runs at
    // full speed.
    float degrees = kTurnSpeed * seconds;
    // The keys turn the device about its own axes.
    holdPose(pose_ * Quaternion::angleAxis(degrees * turning.length(), turning));
    device_.setRotationRate(turning * (kTurnSpeed * kRadiansPerDegree));
}

// SDL is called only when the wanted state changes, not on every update.
void DesktopControls::syncTextEntry() {
    bool wanted = Input::textEntryActive();
    if (wanted == textEntry_) return;
    textEntry_ = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace eng
