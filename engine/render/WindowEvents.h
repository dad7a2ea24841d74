#pragma once
#include "engine/core/Vector.h"

#include <SDL.h>

#include <functional>

namespace eng {

// The window's SDL events for whoever needs them (the input system). The render
// system pumps SDL's queue once a frame, at the end of drawing, and hands every event
// to the listeners before it acts on window events itself (a closed window asks the
// application to quit). Headless runs pump nothing. Listeners run on the main thread.
class WindowEvents {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    static int addListener(Listener listener);
    static void removeListener(int id);
    static void forward(const SDL_Event& event);

    // Letterbox mapping: a window pixel (SDL's, origin top left) to a pixel of the
    // screen as it stands (1080 x 1920, or 1920 x 1080 turned; origin bottom left).
    // Points in the bars map outside the screen. Without a window it is the screen
    // itself, y flipped.
    static Vec2 windowToScreen(Vec2 windowPixel);
    // For touch events: SDL's normalised window position (0..1, origin top left).
    static Vec2 normalizedWindowToScreen(Vec2 normalized);
    // Set by the window backend whenever the window changes size.
    static void setWindowLayout(Vec2 windowSize, Vec2 viewportOrigin, Vec2 viewportSize);
};

} // namespace eng
