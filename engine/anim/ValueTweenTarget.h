/*
 * Drives a value that the game reads and writes through its own functions. The start is read once,
 * through the getter, and kept, so restarts go back to that same value even if the game has
 * changed it since. Each sample is then blended between start and end and passed to the setter.
 */
#pragma once
#include "engine/anim/TweenTarget.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <functional>

namespace eng {

namespace tween_detail {
// Does not clamp t: above 1 it carries on past b in the same direction.
inline float offset(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 offset(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 offset(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color offset(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace tween_detail

// A value of the game's own, read and written through two functions (float, Vec2,
// Vec3 or Color).
template <class T>
class ValueTweenTarget : public TweenTarget {
public:
    ValueTweenTarget(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    bool knowsStart() const override { return known_; }
    void captureStart() override {
        start_ = getter_();
        known_ = true;
    }
    void apply(const TweenSample& s) override {
        if (!known_) captureStart();
        // Loops already done add whole distances: from 0 to 10 with eased 0.5 and loop 2 gives 25.
        setter_(tween_detail::offset(start_, end_, s.eased + static_cast<float>(s.loop)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    bool known_ = false;
};

} // namespace eng
