/*
 * Draws a sprite, or a tinted rectangle in its place, by mapping the object's rectangle to the
 * screen and handing both to SpritePainter. The operations change the sprite, colour or size that
 * the next draw reads. Input they cannot use is logged with the object's path and leaves the image
 * as it was.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/LocalToScreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

ENGINE_REGISTER(Image, Graphic) {
    type.field("sprite", &Image::sprite);
    type.field("preserveAspect", &Image::preserveAspect);
    type.op("SetEmoji", &Image::SetEmoji);
    type.op("SetImageFile", &Image::SetImageFile);
    type.op("SetSpriteFrom", &Image::SetSpriteFrom);
    type.op("SetColorHex", &Image::SetColorHex);
    type.op("SetNativeSize", &Image::SetNativeSize);
}

void Image::drawGraphic(Renderer& renderer, const ScreenProjection& projection) {
    RectTransform* rect = rectTransformOrNull();
    if (!rect) return;
    LocalToScreen map = LocalToScreen::of(*rect, 1, projection);
    SpriteDrawOptions options{color, false, false, preserveAspect};
    if (sprite.empty())
        SpritePainter::draw(renderer, Sprite::shapeOf(ShapeKind::Rectangle), rect->rect(), map, options);
    else
        SpritePainter::draw(renderer, sprite, rect->rect(), map, options);
}

// The assignment happens only after fromJson has returned, so a FieldError leaves the previous
// sprite in place.
void Image::SetImageFile(const std::string& name) {
    try {
        sprite = Sprite::fromJson(json{{"image", name}});
    } catch (const FieldError& e) {
        Log::error("Image on '" + gameObject().path() + "': " + e.what());
    }
}

void Image::SetSpriteFrom(GameObject* source) {
    if (!source) return;
    // An Image is preferred when the source has both components. Only the sprite is taken; this
    // image keeps its own colour and preserveAspect.
    if (auto* image = source->getComponent<Image>()) sprite = image->sprite;
    else if (auto* renderer = source->getComponent<SpriteRenderer>()) sprite = renderer->sprite;
    else Log::error("Image on '" + gameObject().path() + "': '" + source->path() + "' has no sprite");
}

void Image::SetColorHex(const std::string& hex) {
    if (auto c = Color::fromHex(hex)) color = *c;
    else Log::error("Image on '" + gameObject().path() + "': not a colour: '" + hex + "'");
}

void Image::SetNativeSize() {
    // Without a sprite there is no native size to take, so the rectangle keeps its current one.
    if (RectTransform* rect = rectTransformOrNull(); rect && !sprite.empty()) rect->setSize(sprite.nativeSize());
}

} // namespace eng
