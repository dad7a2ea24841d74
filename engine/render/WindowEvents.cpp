/*
 * Passes SDL events on to registered listeners and maps window positions to screen pixels. The
 * listener list and the layout are process-wide and have no lock. The mapping uses the layout last
 * stored by setWindowLayout(), so a resize must be stored before later points are mapped;
 * normalised points are scaled to window units first and then take the same path.
 */
#include "engine/render/WindowEvents.h"

#include "engine/render/ScreenSize.h"

#include <vector>

namespace eng {
namespace {

// Without a window: the screen itself (its size read when a point is mapped).
struct Layout {
    Vec2 window{0, 0};
    Vec2 origin{0, 0};
    Vec2 size{0, 0};
};

Layout& layout() {
    static Layout l;
    return l;
}

std::vector<std::pair<int, WindowEvents::Listener>>& listeners() {
    static std::vector<std::pair<int, WindowEvents::Listener>> list;
    return list;
}

int nextId = 1;

} // namespace

int WindowEvents::addListener(Listener listener) {
    listeners().emplace_back(nextId, std::move(listener));
    return nextId++;
}

void WindowEvents::removeListener(int id) {
    auto& list = listeners();
    std::erase_if(list, [id](auto& entry) { return entry.first == id; });
}

void WindowEvents::forward(const SDL_Event& event) {
    auto copy = listeners();  // a listener may remove itself
    for (auto& [id, listener] : copy) listener(event);
}

Vec2 WindowEvents::windowToScreen(Vec2 p) {
    const Layout& l = layout();
    const Vec2 screen = ScreenSize::current();
    float sx = l.size.x > 0 ? screen.x / l.size.x : 1;
    float sy = l.size.y > 0 ? screen.y / l.size.y : 1;
    // With a 1080 x 1920 screen filling a 540 x 960 window, sx and sy are 2, so the window point
    // (100, 200) becomes (200, 1920 - 400) = (200, 1520).
    return {(p.x - l.origin.x) * sx, screen.y - (p.y - l.origin.y) * sy};
}

Vec2 WindowEvents::normalizedWindowToScreen(Vec2 n) {
    const Layout& l = layout();
    const Vec2 window = l.window.x > 0 ? l.window : ScreenSize::current();
    return windowToScreen({n.x * window.x, n.y * window.y});
}

void WindowEvents::setWindowLayout(Vec2 windowSize, Vec2 viewportOrigin, Vec2 viewportSize) {
    layout() = {windowSize, viewportOrigin, viewportSize};
}

} // namespace eng
