#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"

#include <string>

namespace eng {

class GameObject;
class Renderer;
struct ScreenProjection;

// A sprite in the world, centred on its object. Its size in world units is `size`,
// or the sprite's native pixels divided by `pixelsPerUnit` when `size` is zero.
// Cameras draw sprite renderers by sortingOrder, then in hierarchy order.
class SpriteRenderer : public Behaviour {
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    Vec2 size;
    float pixelsPerUnit = 100;

    // World units, before the object's scale.
    Vec2 worldSize() const;
    // The drawn rectangle in the object's local units (centred on it).
    Rect localBounds() const;
    void draw(Renderer& renderer, const ScreenProjection& projection) const;

    // Operations for event lists.
    void SetEmoji(const std::string& glyph) { sprite = Sprite::emojiGlyph(glyph); }
    void SetImageFile(const std::string& name);
    void SetSpriteFrom(GameObject* source);
    void SetColorHex(const std::string& hex);
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetFlipX(bool on) { flipX = on; }
    void SetFlipY(bool on) { flipY = on; }
    void SetSortingOrder(int order) { sortingOrder = order; }
};

} // namespace eng
