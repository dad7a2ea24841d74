/*
 * Builds the objects of an ad overlay in code. overlayRoot() makes the canvas, child() hangs an
 * object below a parent, place() sets its rectangle, and the remaining builders add one image or
 * label to an object the caller already has. The returned pointers let the caller adjust the new
 * component further.
 */
#include "engine/services/AdOverlayParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

GameObject* AdOverlayParts::overlayRoot(World& world, const std::string& name, int sortingOrder) {
    GameObject* root = world.createObject(name, nullptr, true);
    world.dontDestroyOnLoad(root);
    root->addComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

GameObject* AdOverlayParts::child(GameObject& parent, const std::string& name) {
    return parent.world().createObject(name, &parent.transform(), true);
}

// The cast is unchecked, so the object's transform must really be a RectTransform.
RectTransform& AdOverlayParts::rectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

RectTransform& AdOverlayParts::place(GameObject& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    RectTransform& rect = rectOf(object);
    // Equal anchors keep the box from stretching with its parent, so sizeDelta is its full size.
    // Anchor (0, 0.5) with offset (100, 0) puts the centre 100 pixels right of the middle of the
    // left edge.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return rect;
}

Image* AdOverlayParts::roundedBox(GameObject& object, Color fill, float radius) {
    auto* image = object.addComponent<Image>();
    image->sprite = Sprite::shapeOf(ShapeKind::RoundedRect);
    // Set after the sprite, since assigning the sprite replaces its radius too.
    image->sprite.radius = radius;
    image->color = fill;
    return image;
}

Image* AdOverlayParts::ellipse(GameObject& object, Color fill) {
    auto* image = object.addComponent<Image>();
    image->sprite = Sprite::shapeOf(ShapeKind::Ellipse);
    image->color = fill;
    // Left out of raycasts, so it does not catch presses meant for something beneath it.
    image->raycastTarget = false;
    return image;
}

Image* AdOverlayParts::emoji(GameObject& object, const std::string& glyph) {
    auto* image = object.addComponent<Image>();
    image->sprite = Sprite::emojiGlyph(glyph);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Text* AdOverlayParts::label(GameObject& object, const std::string& text, int fontSize, Color color,
                            TextAnchor alignment) {
    auto* label = object.addComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

Color AdOverlayParts::hex(const char* rgb, float alpha) {
    // Text that cannot be read as a colour gives white. Alpha is set last, so the argument wins
    // over whatever the parsed colour held.
    Color color = Color::fromHex(rgb).value_or(Color::white());
    color.a = alpha;
    return color;
}

} // namespace eng
