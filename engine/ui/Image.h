#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace eng {

class GameObject;

// A sprite filling its rectangle (a plain rectangle of `color` when it has none).
class Image : public Graphic {
public:
    Sprite sprite;
    bool preserveAspect = false;

    void drawGraphic(Renderer& renderer, const ScreenProjection& projection) override;

    // Operations for event lists.
    void SetEmoji(const std::string& glyph) { sprite = Sprite::emojiGlyph(glyph); }
    void SetImageFile(const std::string& name);
    // Takes the sprite of another object's Image or SpriteRenderer.
    void SetSpriteFrom(GameObject* source);
    void SetColorHex(const std::string& hex);
    void SetNativeSize();
};

} // namespace eng
