#pragma once
#include "engine/core/Vector.h"
#include "engine/input/ScreenOrientation.h"

namespace eng {

// The size of the screen the game draws on, in reference pixels: 1080 x 1920 upright,
// 1920 x 1080 once the screen has turned to landscape. The render system follows the
// screen orientation at the start of every frame; the renderer, the cameras, the
// canvases and the window's touch mapping all read the size from here.
class ScreenSize {
public:
    static constexpr int kShortSide = 1080;
    static constexpr int kLongSide = 1920;

    static Vec2 current();
    static int width();
    static int height();
    static bool landscape();
    // Turns the screen to match the orientation; true when its size changed.
    static bool follow(ScreenOrientation orientation);
    static bool isLandscape(ScreenOrientation orientation);
};

} // namespace eng
