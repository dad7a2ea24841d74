/*
 * Draws a sprite into a local rectangle by mapping its corners to the screen and sending textured
 * or plain quads to the renderer. The draw function branches on the kind; images, emoji and shape
 * masks then meet in drawTexture, which applies flips and tint. Shapes take the cheapest route
 * that fits: a direct fill for an upright rectangle, corner masks with plain fills for an upright
 * rounded one, and otherwise a whole mask. Corners run lower left, upper left, upper right, lower
 * right throughout, and that order must be kept.
 */
#include "engine/render/SpritePainter.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

// Shrinks the longer side and centres the result: 200 x 100 with aspect 1 becomes 100 x 100, moved
// right by 50. An unusable aspect or an empty rectangle comes back unchanged.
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

// Shapes are drawn from cached anti-aliased masks at their size on the screen; a
// plain upright rectangle is a direct fill.
void SpritePainter::drawShape(Renderer& renderer, const Sprite& sprite, Rect rect, const LocalToScreen& map,
                              const SpriteDrawOptions& options) {
    if (rect.width <= 0 || rect.height <= 0) return;
    auto corners = map.corners(rect);
    // The left side must be vertical and the bottom level to within 0.01, so small rounding in the
    // map does not count as rotation.
    bool upright = std::fabs(corners[0].x - corners[1].x) < 0.01f && std::fabs(corners[0].y - corners[3].y) < 0.01f;
    bool plainRect = sprite.shape == ShapeKind::Rectangle && upright;
    Color fillColor = sprite.fill * options.tint;
    if (plainRect) {
        // The direct fill ends under the middle of the outline, as the fill mask does for other
        // shapes.
        float inset = sprite.outline && sprite.outlineWidth > 0 ? sprite.outlineWidth * 0.5f : 0;
        Rect inner{rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset};
        renderer.fillQuad(map.corners(inner), fillColor);
        if (!sprite.outline) return;
    }
    // Measured along the mapped sides, so it holds under rotation too: 100 units spanning 250
    // pixels give 2.5 per unit.
    Vec2 ppu{Vec2::distance(corners[0], corners[3]) / rect.width, Vec2::distance(corners[0], corners[1]) / rect.height};
    Vec2 pixels = ShapeRasterizer::maskSize(sprite, rect.size(), ppu);
    Color ink = sprite.outline.value_or(Color::clear());
    // The outline fades with the tint but does not take its colour.
    ink.a *= options.tint.a;
    if (sprite.shape == ShapeKind::RoundedRect && !sprite.outline && upright && !options.flipX && !options.flipY &&
        drawInCorners(renderer, sprite, rect.size(), corners, pixels, fillColor))
        return;
    // A plain rectangle has its fill already, so it asks for the outline alone; filling twice
    // would darken a translucent colour.
    const ShapeTextures* textures = renderer.sprites().shape(sprite, rect.size(), pixels, !plainRect);
    if (!textures) return;
    float pad = ShapeRasterizer::padding(sprite);
    // Must grow by the same padding the mask was made with, or the shape would be drawn at the
    // wrong size.
    Rect grown{rect.x - pad, rect.y - pad, rect.width + 2 * pad, rect.height + 2 * pad};
    SpriteDrawOptions inFill{fillColor, options.flipX, options.flipY, false};
    SpriteDrawOptions inInk{ink, options.flipX, options.flipY, false};
    if (textures->fill) drawTexture(renderer, textures->fill, grown, map, inFill);
    if (textures->outline) drawTexture(renderer, textures->outline, grown, map, inInk);
}

// An upright rounded rectangle without an outline: only its corners are partly covered;
// the rest is whole pixels (its sides fall on the mask's edges), so it is plain fills.
// The same pixels as its whole mask, for a fraction of the rasterising: a panel that
// pops in is a new size every frame.
bool SpritePainter::drawInCorners(Renderer& renderer, const Sprite& sprite, Vec2 localSize,
                                  const std::array<Vec2, 4>& corners, Vec2 pixels, Color fill) {
    const auto& [ll, ul, ur, lr] = corners;
    // Screen y grows upwards here, so the upper corners must have the larger y.
    if (ul.x >= ur.x || ul.y <= ll.y) return false;  // mirrored
    const int width = int(pixels.x), height = int(pixels.y);
    // Only where the whole mask would be copied unscaled, its top left on the nearest pixel.
    if (std::fabs(ur.x - ul.x - float(width)) >= 1.f || std::fabs(ul.y - ll.y - float(height)) >= 1.f) return false;
    // A pixel to spare past each corner's arc, so the corners' edges lie in whole coverage.
    float radius = std::clamp(sprite.radius, 0.f, std::min(localSize.x, localSize.y) * 0.5f);
    // A radius of 10 in a layout 100 wide and 150 pixels across covers 15 pixels, which gives a
    // corner of 16.
    SDL_Point corner{int(std::ceil(radius * float(width) / localSize.x)) + 1,
                     int(std::ceil(radius * float(height) / localSize.y)) + 1};
    // Leaves at least one pixel between the corners for the strips; smaller shapes use the whole
    // mask.
    if (2 * corner.x >= width || 2 * corner.y >= height) return false;
    const ShapeTextures* masks = renderer.sprites().fillCorners(sprite, localSize, width, height, corner);
    if (!masks) return false;
    // Checked before anything is drawn, because false makes drawShape draw the whole shape itself.
    for (const Texture& t : masks->corners)
        if (!t) return false;
    // Only the top left is rounded; the other edges follow from the mask's size. With a left of
    // 10.4 and a width of 150 the edges are 10 and 160, so texels and pixels match one to one.
    const float left = std::round(ul.x), top = std::round(ul.y), right = left + float(width), bottom = top - float(height);
    const float innerLeft = left + float(corner.x), innerRight = right - float(corner.x);
    const float innerTop = top - float(corner.y), innerBottom = bottom + float(corner.y);
    auto quad = [](float x0, float y0, float x1, float y1) {
        return std::array<Vec2, 4>{Vec2{x0, y0}, Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}};
    };
    renderer.drawTexture(masks->corners[0], quad(left, innerTop, innerLeft, top), fill);
    renderer.drawTexture(masks->corners[1], quad(innerRight, innerTop, right, top), fill);
    renderer.drawTexture(masks->corners[2], quad(left, bottom, innerLeft, innerBottom), fill);
    renderer.drawTexture(masks->corners[3], quad(innerRight, bottom, right, innerBottom), fill);
    // The top strip, the full-width middle and the bottom strip meet the corners without
    // overlapping, so a translucent fill keeps one even tone.
    renderer.fillQuad(quad(innerLeft, innerTop, innerRight, top), fill);
    renderer.fillQuad(quad(left, innerBottom, right, innerTop), fill);
    renderer.fillQuad(quad(innerLeft, bottom, innerRight, innerBottom), fill);
    return true;
}

// Emoji keep their proportions whatever preserveAspect says. The glyph is requested at its
// measured height on the screen, so it stays sharp when the map scales or rotates it.
void SpritePainter::drawEmoji(Renderer& renderer, const Sprite& sprite, Rect rect, const LocalToScreen& map,
                              const SpriteDrawOptions& options) {
    float aspect = SpriteLibrary::emojiAspect(sprite.emoji);
    if (aspect <= 0) return;
    Rect fitted = fitAspect(rect, aspect);
    auto corners = map.corners(fitted);
    float screenHeight = Vec2::distance(corners[0], corners[1]);
    if (const Texture* t = renderer.sprites().emoji(sprite.emoji, int(std::lround(screenHeight))))
        drawTexture(renderer, *t, fitted, map, options);
}

// A flip swaps which mapped corner each texture corner goes to; the area covered stays the same.
// Both flips together turn the picture by half a turn.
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
