#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace eng {

class GameObject;
class Image;
class RectTransform;
class Text;
class World;

// Builders of the pieces the drawn ads are made of: a persistent overlay canvas, and
// rectangles, shapes and labels placed in it. Sizes are reference-screen pixels.
class AdOverlayParts {
public:
    // A screen-space canvas of its own, drawn at `sortingOrder`, kept across scene loads.
    static GameObject* overlayRoot(World& world, const std::string& name, int sortingOrder);
    static GameObject* child(GameObject& parent, const std::string& name);
    static RectTransform& rectOf(GameObject& object);
    // Centred on `anchor` (a fraction of the parent) at `offset`, of `size`.
    static RectTransform& place(GameObject& object, Vec2 anchor, Vec2 offset, Vec2 size);
    static Image* roundedBox(GameObject& object, Color fill, float radius);
    static Image* ellipse(GameObject& object, Color fill);
    static Image* emoji(GameObject& object, const std::string& glyph);
    static Text* label(GameObject& object, const std::string& text, int fontSize, Color color,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
    static Color hex(const char* rgb, float alpha = 1);
};

} // namespace eng
