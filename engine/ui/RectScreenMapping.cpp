/*
 * Converts between screen pixels and a rectangle's units by projecting its world corners through
 * the root canvas and comparing them with its local rectangle. The point and scale conversions
 * interpolate between two opposite corners, while screenRect uses all four.
 */
#include "engine/ui/RectScreenMapping.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenProjection.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Nested canvases use the projection of their root. A rectangle under no canvas gets a
// default-constructed projection.
ScreenProjection projectionOf(const RectTransform& rect) {
    ScreenProjection projection;
    if (Canvas* canvas = rect.gameObject().getComponentInParent<Canvas>())
        if (Canvas* root = canvas->rootCanvas()) projection = root->projection();
    return projection;
}

// Lower-left and upper-right corners of the rectangle on the screen.
std::array<Vec2, 2> screenSpan(const RectTransform& rect) {
    auto corners = rect.worldCorners();
    ScreenProjection projection = projectionOf(rect);
    return {projection.toScreen(corners[0]), projection.toScreen(corners[2])};
}

// A side with almost no length gives a ratio of 1 instead of a division by zero.
float safeRatio(float a, float b) { return std::fabs(b) > 1e-6f ? a / b : 1.f; }

} // namespace

Vec2 RectScreenMapping::pixelsPerUnit(const RectTransform& rect) {
    auto span = screenSpan(rect);
    Rect r = rect.rect();
    return {safeRatio(span[1].x - span[0].x, r.width), safeRatio(span[1].y - span[0].y, r.height)};
}

// A rectangle from -50 with width 100, drawn from pixel 200 to 400, maps pixel 250 to -50 + 50 *
// 100 / 200 = -25.
Vec2 RectScreenMapping::screenToLocal(const RectTransform& rect, Vec2 screenPoint) {
    auto span = screenSpan(rect);
    Rect r = rect.rect();
    return {r.x + safeRatio((screenPoint.x - span[0].x) * r.width, span[1].x - span[0].x),
            r.y + safeRatio((screenPoint.y - span[0].y) * r.height, span[1].y - span[0].y)};
}

Rect RectScreenMapping::screenRect(const RectTransform& rect) {
    ScreenProjection projection = projectionOf(rect);
    // Starts inside out so that the first corner sets both limits. Rotation can make any corner
    // the outermost, so none can be skipped.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec3 corner : rect.worldCorners()) {
        Vec2 p = projection.toScreen(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A movement has no origin, so only the scale applies: at 2 pixels per unit, 10 pixels are 5
// units.
Vec2 RectScreenMapping::screenDeltaToLocal(const RectTransform& rect, Vec2 screenDelta) {
    Vec2 ppu = pixelsPerUnit(rect);
    return {safeRatio(screenDelta.x, ppu.x), safeRatio(screenDelta.y, ppu.y)};
}

} // namespace eng
