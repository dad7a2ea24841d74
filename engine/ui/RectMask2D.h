#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

class GameObject;

// Clips what lies under its object to its rectangle: the pointer hits nothing of it
// outside (a scroll view's items scrolled out of sight cannot be pressed), and the
// drawing of it is cut there.
class RectMask2D : public Behaviour {
public:
    // The screen rectangle this mask lets through.
    Rect screenRect() const;
    // The screen rectangle the masks above an object let through (their overlap);
    // nothing when no mask is above it.
    static std::optional<Rect> clipFor(const GameObject& object);
    // The masks that clip an object (active and enabled, on it or above it), nearest first.
    static std::vector<const RectMask2D*> masksAbove(const GameObject& object);
    // The overlap of the masks' screen rectangles, nearest first; nothing for no mask.
    static std::optional<Rect> overlap(std::span<const RectMask2D* const> masks);
    // Whether every mask above the object lets this screen point through.
    static bool passes(const GameObject& object, Vec2 screenPoint);

private:
    // Worked out once while rects are frozen (a frame's drawing or hit-testing).
    mutable Rect frozenScreenRect_;
    mutable std::uint64_t frozenIn_ = 0;
};

} // namespace eng
