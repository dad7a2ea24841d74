#include "engine/render/SpritePainter.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShapeMesh.h"

#include <cmath>
#include <utility>

namespace eng {
namespace {

void toScreen(Mesh& mesh, const LocalToScreen& map, Rect rect, const SpriteDrawOptions& o) {
    Vec2 c = rect.center();
    for (Vec2& p : mesh.points) {
        if (o.flipX) p.x = 2 * c.x - p.x;
        if (o.flipY) p.y = 2 * c.y - p.y;
        p = map(p);
    }
}

} // namespace

Rect SpritePainter::fitAspect(Rect rect, float aspect) {
    if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float w = rect.width, h = rect.height;
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

void SpritePainter::draw(Renderer& renderer, const Sprite& sprite, Rect rect, const LocalToScreen& map,
                         const SpriteDrawOptions& options) {
    switch (sprite.kind) {
    case SpriteKind::None: return;
    case SpriteKind::Shape: drawShape(renderer, sprite, rect, map, options); return;
    case SpriteKind::Emoji: drawEmoji(renderer, sprite, rect, map, options); return;
    case SpriteKind::Image:
        if (const Texture* t = renderer.sprites().image(sprite.image)) {
            Rect r = options.preserveAspect ? fitAspect(rect, float(t->width()) / float(t->height())) : rect;
            drawTexture(renderer, *t, r, map, options);
        }
        return;
    }
}

void SpritePainter::drawShape(Renderer& renderer, const Sprite& sprite, Rect rect, const LocalToScreen& map,
                              const SpriteDrawOptions& options) {
    Mesh fill = ShapeMesh::fill(sprite, rect);
    toScreen(fill, map, rect, options);
    renderer.fillTriangles(fill.points, fill.indices, sprite.fill * options.tint);
    Mesh outline = ShapeMesh::outline(sprite, rect);
    if (outline.empty()) return;
    toScreen(outline, map, rect, options);
    Color ink = *sprite.outline;
    ink.a *= options.tint.a;
    renderer.fillTriangles(outline.points, outline.indices, ink);
}

void SpritePainter::drawEmoji(Renderer& renderer, const Sprite& sprite, Rect rect, const LocalToScreen& map,
                              const SpriteDrawOptions& options) {
    auto corners = map.corners(rect);
    float screenHeight = Vec2::distance(corners[0], corners[1]);
    const Texture* t = renderer.sprites().emoji(sprite.emoji, int(std::ceil(screenHeight)));
    if (!t) return;
    drawTexture(renderer, *t, fitAspect(rect, float(t->width()) / float(t->height())), map, options);
}

void SpritePainter::drawTexture(Renderer& renderer, const Texture& texture, Rect rect, const LocalToScreen& map,
                                const SpriteDrawOptions& options) {
    auto [ll, ul, ur, lr] = map.corners(rect);
    if (options.flipX) {
        std::swap(ll, lr);
        std::swap(ul, ur);
    }
    if (options.flipY) {
        std::swap(ll, ul);
        std::swap(lr, ur);
    }
    renderer.drawTexture(texture, {ll, ul, ur, lr}, options.tint);
}

} // namespace eng
