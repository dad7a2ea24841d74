#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

class Canvas;
class RectMask2D;
class Renderer;
class World;
struct ScreenProjection;

// Anything drawn inside a canvas: an image, a text. It fills its object's
// RectTransform; `color` tints it (alpha included). Graphics draw in hierarchy order
// inside their canvas, so later siblings and children are on top.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Whether the pointer can hit this graphic (see raycastAll).
    bool raycastTarget = true;

    // Graphics live on objects with a RectTransform (every object under a canvas has
    // one); throws std::logic_error on an object without.
    RectTransform& rectTransform() const;
    RectTransform* rectTransformOrNull() const;
    // The nearest canvas on this object or above it; null when it is under none (then
    // it is neither drawn nor hit).
    Canvas* canvas() const;
    // The screen rectangle the masks above this graphic let through (RectMask2D::clipFor);
    // nothing when no mask is above it.
    std::optional<Rect> clipRect() const;
    // The rectangle's corners on the reference screen as drawn (pixels, origin bottom
    // left): lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> screenCorners() const;
    // True when the screen point is inside the rectangle as drawn (rotation and
    // world-space canvases included).
    bool containsScreenPoint(Vec2 screenPoint) const;

    // THE UI EVENT SYSTEM'S HIT TEST.
    // Every graphic under `screenPoint` (reference pixels, origin bottom left) that is a
    // raycast target, topmost first: the first element is what the pointer touches.
    // A graphic counts when `raycastTarget` is true, it is enabled, its object is
    // active in the hierarchy, it lies under an enabled canvas, and the point is
    // inside its drawn rectangle. Transparent colours still count (as a hit area).
    // "Topmost" is the reverse of the drawing order: the screen-space overlay canvases
    // (higher sortingOrder on top), then canvases drawn by cameras (the later camera,
    // then the higher sortingOrder on top); inside a canvas the later one in hierarchy
    // order (depth first, children after their parent) is on top.
    static std::vector<Graphic*> raycastAll(const World& world, Vec2 screenPoint);

    // Operations for event lists.
    void SetColor(Color c) { color = c; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Drawing, called by the render system in drawing order.
    virtual void drawGraphic(Renderer& renderer, const ScreenProjection& projection) = 0;

private:
    // The canvas and the masks, looked up again only after the hierarchy changed.
    void findPlace() const;
    mutable std::uint64_t placeFoundAt_ = 0;
    mutable Canvas* canvas_ = nullptr;
    mutable std::vector<const RectMask2D*> masks_;
};

} // namespace eng
