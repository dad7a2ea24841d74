#include "engine/render/WindowEvents.h"

#include "engine/render/Renderer.h"

#include <vector>

namespace eng {
namespace {

struct Layout {
    Vec2 window{float(Renderer::kWidth), float(Renderer::kHeight)};
    Vec2 origin{0, 0};
    Vec2 size{float(Renderer::kWidth), float(Renderer::kHeight)};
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
    float sx = l.size.x > 0 ? float(Renderer::kWidth) / l.size.x : 1;
    float sy = l.size.y > 0 ? float(Renderer::kHeight) / l.size.y : 1;
    return {(p.x - l.origin.x) * sx, float(Renderer::kHeight) - (p.y - l.origin.y) * sy};
}

Vec2 WindowEvents::normalizedWindowToScreen(Vec2 n) {
    const Layout& l = layout();
    return windowToScreen({n.x * l.window.x, n.y * l.window.y});
}

void WindowEvents::setWindowLayout(Vec2 windowSize, Vec2 viewportOrigin, Vec2 viewportSize) {
    layout() = {windowSize, viewportOrigin, viewportSize};
}

} // namespace eng
