#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/LocalToScreen.h"
#include "engine/render/Sprite.h"

#include <array>

namespace eng {

class Renderer;
class Texture;

struct SpriteDrawOptions {
    Color tint = Color::white();
    bool flipX = false;
    bool flipY = false;
    bool preserveAspect = false;  // emoji always keep theirs
};

// Draws a sprite filling a rectangle of an object's local plane.
class SpritePainter {
public:
    static void draw(Renderer& renderer, const Sprite& sprite, Rect rect, const LocalToScreen& map,
                     const SpriteDrawOptions& options);
    static void drawTexture(Renderer& renderer, const Texture& texture, Rect rect, const LocalToScreen& map,
                            const SpriteDrawOptions& options);
    // The largest rectangle of `aspect` (width / height) centred in `rect`.
    static Rect fitAspect(Rect rect, float aspect);

private:
    static void drawShape(Renderer& renderer, const Sprite& sprite, Rect rect, const LocalToScreen& map,
                          const SpriteDrawOptions& options);
    static bool drawInCorners(Renderer& renderer, const Sprite& sprite, Vec2 localSize,
                              const std::array<Vec2, 4>& corners, Vec2 pixels, Color fill);
    static void drawEmoji(Renderer& renderer, const Sprite& sprite, Rect rect, const LocalToScreen& map,
                          const SpriteDrawOptions& options);
};

} // namespace eng
