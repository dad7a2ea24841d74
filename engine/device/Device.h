#pragma once
#include <functional>
#include <string>

namespace eng {

// The phone's own services the game uses: vibration, opening a web link in the
// system's browser or store, and quitting.
class Device {
public:
    // A short rumble where the device has a haptic motor; elsewhere (and in headless
    // runs) the shake hook runs, so the renderer can shake the screen instead.
    // Nothing at all while the player has switched vibration off.
    static void vibrate();
    static void setShakeHook(std::function<void(float seconds)> hook);
    static int vibrationCount();
    static void setVibrationEnabled(bool enabled);
    static bool vibrationEnabled();

    // Opens http and https links only; anything else is refused with an error in the
    // log. Headless runs open nothing; they keep the link for automation checks.
    static bool openUrl(const std::string& url);
    static const std::string& lastOpenedUrl();
    // Replaces how links are opened (tests); null restores the system's way.
    static void setUrlOpener(std::function<bool(const std::string&)> opener);

    // Where a platform offers its own ways (a browser's), they stand in for SDL's in runs
    // with a window: a motor that says whether it ran (else the screen shakes), and how
    // a link opens. Null keeps SDL's.
    static void setPlatformMotor(std::function<bool(float seconds)> motor);
    static void setPlatformLinkOpener(std::function<bool(const std::string&)> opener);

    static void quit();

    static constexpr float kVibrationSeconds = 0.4f;
};

} // namespace eng
