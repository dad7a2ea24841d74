/*
 * Provides vibration, link opening and quitting over SDL, with replaceable hooks for each step a
 * platform or test may take over. All settings, hooks and counters live in one function-local
 * static reached through state(). Vibration tries its outputs in order until one succeeds, and a
 * link must pass LinkPolicy before any opener sees it.
 */
#include "engine/device/Device.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/LinkPolicy.h"

#include <SDL.h>

namespace eng {
namespace {

// An empty function means that hook is not installed. hapticTried separates "not yet opened" from
// "tried and unavailable", both of which leave haptic null.
struct DeviceState {
    std::function<void(float)> shakeHook;
    std::function<bool(const std::string&)> urlOpener;
    std::function<bool(float)> platformMotor;
    std::function<bool(const std::string&)> platformLinkOpener;
    std::string lastUrl;
    int vibrations = 0;
    bool vibrationEnabled = true;
    SDL_Haptic* haptic = nullptr;
    bool hapticTried = false;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

// Having no application at all counts as headless.
bool headlessRun() {
    Application* app = Application::current();
    return !app || app->headless();
}

SDL_Haptic* openHaptic() {
    DeviceState& s = state();
    if (s.hapticTried) return s.haptic;
    // Set before the attempt, so a failure is remembered and later vibrations do not probe SDL
    // again.
    s.hapticTried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    s.haptic = SDL_HapticOpen(0);
    // A device that opens but cannot rumble is closed again and treated as absent.
    if (s.haptic && SDL_HapticRumbleInit(s.haptic) != 0) {
        SDL_HapticClose(s.haptic);
        s.haptic = nullptr;
    }
    return s.haptic;
}

bool systemOpen(const std::string& url) {
    if (headlessRun()) {
        Log::info("headless run: link not opened: " + url);
        // Reports success so that openUrl records the link.
        return true;
    }
    if (state().platformLinkOpener) return state().platformLinkOpener(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::error("cannot open the link " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace

// The order is platform motor, SDL haptic, then shake hook, and headless runs go straight to the
// hook. The count rises before any output is tried, so it counts requests made while vibration is
// enabled, whether or not anything ran.
void Device::vibrate() {
    DeviceState& s = state();
    if (!s.vibrationEnabled) return;
    ++s.vibrations;
    if (!headlessRun() && s.platformMotor && s.platformMotor(kVibrationSeconds)) return;
    SDL_Haptic* haptic = headlessRun() ? nullptr : openHaptic();
    // 0.4 seconds become the 400 milliseconds SDL expects.
    if (haptic && SDL_HapticRumblePlay(haptic, 0.75f, static_cast<Uint32>(kVibrationSeconds * 1000)) == 0) return;
    if (s.shakeHook) s.shakeHook(kVibrationSeconds);
}

void Device::setShakeHook(std::function<void(float)> hook) { state().shakeHook = std::move(hook); }

void Device::setPlatformMotor(std::function<bool(float)> motor) { state().platformMotor = std::move(motor); }
void Device::setPlatformLinkOpener(std::function<bool(const std::string&)> opener) {
    state().platformLinkOpener = std::move(opener);
}

int Device::vibrationCount() { return state().vibrations; }
void Device::setVibrationEnabled(bool enabled) { state().vibrationEnabled = enabled; }
bool Device::vibrationEnabled() { return state().vibrationEnabled; }

bool Device::openUrl(const std::string& url) {
    std::string why;
    // Checked ahead of urlOpener too, so a replaced opener receives only links the policy allows.
    if (!LinkPolicy::allows(url, &why)) {
        Log::error("refusing to open the link '" + url + "': " + why);
        return false;
    }
    DeviceState& s = state();
    bool opened = s.urlOpener ? s.urlOpener(url) : systemOpen(url);
    // A failed or refused link leaves the previous one in place.
    if (opened) s.lastUrl = url;
    return opened;
}

const std::string& Device::lastOpenedUrl() { return state().lastUrl; }

void Device::setUrlOpener(std::function<bool(const std::string&)> opener) { state().urlOpener = std::move(opener); }

void Device::quit() {
    if (Application* app = Application::current()) app->requestQuit();
    else Log::warning("quit asked for with no running application");
}

} // namespace eng
