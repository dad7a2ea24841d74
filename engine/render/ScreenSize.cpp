/*
 * Derives every size from one shared landscape flag, which only follow() changes, so width and
 * height swap together.
 */
#include "engine/render/ScreenSize.h"

namespace eng {
namespace {
bool& landscapeNow() {
    static bool turned = false;
    return turned;
}
} // namespace

Vec2 ScreenSize::current() { return {float(width()), float(height())}; }
int ScreenSize::width() { return landscape() ? kLongSide : kShortSide; }
int ScreenSize::height() { return landscape() ? kShortSide : kLongSide; }
bool ScreenSize::landscape() { return landscapeNow(); }

bool ScreenSize::isLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

bool ScreenSize::follow(ScreenOrientation orientation) {
    bool turned = isLandscape(orientation);
    // Both landscape orientations give the same flag, so going from LandscapeLeft to
    // LandscapeRight keeps the size and returns false.
    if (turned == landscapeNow()) return false;
    landscapeNow() = turned;
    return true;
}

} // namespace eng
