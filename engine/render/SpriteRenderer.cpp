/*
 * Draws a sprite centred on its object and offers its settings by name as fields and operations.
 * The size in world units is turned into a rectangle in sprite pixels, and the map handed to
 * SpritePainter scales those pixels back to units. A setter given something it cannot use keeps
 * the old sprite or colour.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/LocalToScreen.h"
#include "engine/render/SpritePainter.h"
#include "engine/ui/Image.h"

namespace eng {

ENGINE_REGISTER(SpriteRenderer, Behaviour) {
    type.field("sprite", &SpriteRenderer::sprite);
    type.field("color", &SpriteRenderer::color);
    type.field("flipX", &SpriteRenderer::flipX);
    type.field("flipY", &SpriteRenderer::flipY);
    type.field("sortingOrder", &SpriteRenderer::sortingOrder);
    type.field("size", &SpriteRenderer::size);
    type.field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    type.op("SetEmoji", &SpriteRenderer::SetEmoji);
    type.op("SetImageFile", &SpriteRenderer::SetImageFile);
    type.op("SetSpriteFrom", &SpriteRenderer::SetSpriteFrom);
    type.op("SetColorHex", &SpriteRenderer::SetColorHex);
    type.op("SetAlpha", &SpriteRenderer::SetAlpha);
    type.op("SetFlipX", &SpriteRenderer::SetFlipX);
    type.op("SetFlipY", &SpriteRenderer::SetFlipY);
    type.op("SetSortingOrder", &SpriteRenderer::SetSortingOrder);
}

Vec2 SpriteRenderer::worldSize() const {
    // Both sides must be positive for `size` to count. With {2, 0} the native size is used: 200 by
    // 100 pixels at 100 per unit gives 2 by 1.
    if (size.x > 0 && size.y > 0) return size;
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite.nativeSize() / ppu;
}

Rect SpriteRenderer::localBounds() const {
    Vec2 s = worldSize();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

void SpriteRenderer::draw(Renderer& renderer, const ScreenProjection& projection) const {
    if (sprite.empty()) return;
    // Laid out in sprite pixels, so outline widths and radii are pixels of the sprite.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    // A world size of 2 by 1 at 50 pixels per unit gives a rectangle of 100 by 50 starting at -50,
    // -25. The fallback of 100 must match the one in worldSize, or native sizes would come out
    // wrong.
    Vec2 pixels = worldSize() * ppu;
    Rect rect{-pixels.x * 0.5f, -pixels.y * 0.5f, pixels.x, pixels.y};
    LocalToScreen map = LocalToScreen::of(transform(), 1 / ppu, projection);
    SpritePainter::draw(renderer, sprite, rect, map, {color, flipX, flipY, false});
}

void SpriteRenderer::SetImageFile(const std::string& name) {
    try {
        // A FieldError is thrown before the assignment, so the old sprite stays.
        sprite = Sprite::fromJson(json{{"image", name}});
    } catch (const FieldError& e) {
        Log::error("SpriteRenderer on '" + gameObject().path() + "': " + e.what());
    }
}

void SpriteRenderer::SetSpriteFrom(GameObject* source) {
    if (!source) return;
    // When the source has both components, its SpriteRenderer wins over its Image.
    if (auto* other = source->getComponent<SpriteRenderer>()) sprite = other->sprite;
    else if (auto* image = source->getComponent<Image>()) sprite = image->sprite;
    else Log::error("SpriteRenderer on '" + gameObject().path() + "': '" + source->path() + "' has no sprite");
}

void SpriteRenderer::SetColorHex(const std::string& hex) {
    if (auto c = Color::fromHex(hex)) color = *c;
    else Log::error("SpriteRenderer on '" + gameObject().path() + "': not a colour: '" + hex + "'");
}

} // namespace eng
