// The browser's vibration and new tabs for the device's services.
#ifdef __EMSCRIPTEN__
#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <emscripten.h>

#include <cmath>

namespace {

// False where the browser has no vibration (or refuses it before the player has touched
// the page): the screen shakes instead.
EM_JS(int, browser_vibrate, (int milliseconds), {
    if (typeof navigator.vibrate !== 'function') return 0;
    try { return navigator.vibrate(milliseconds) ? 1 : 0; } catch (e) { return 0; }
});

// A new tab that cannot reach back into the game's page. False when the browser blocked it.
EM_JS(int, browser_open_tab, (const char* url), {
    var tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    try { tab.opener = null; } catch (e) {}
    return 1;
});

[[maybe_unused]] const bool registered = [] {
    eng::Device::setPlatformMotor([](float seconds) {
        return browser_vibrate(static_cast<int>(std::lround(seconds * 1000))) != 0;
    });
    eng::Device::setPlatformLinkOpener([](const std::string& url) {
        if (browser_open_tab(url.c_str())) return true;
        eng::Log::error("the browser blocked the new tab for " + url);
        return false;
    });
    return true;
}();

} // namespace
#endif
