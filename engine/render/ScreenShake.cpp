/*
 * Computes a sideways sine wave that fades in a straight line to zero.
 */
#include "engine/render/ScreenShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

void ScreenShake::start(double now, float seconds) {
    from_ = now;
    until_ = std::max(until_, now + std::max(0.f, seconds));
}

Vec2 ScreenShake::offset(double now) const {
    // Past this check from_ <= now < until_, so length is above zero and can divide.
    if (!active(now) || now < from_) return {};
    double length = until_ - from_;
    double t = now - from_;
    double fade = 1.0 - t / length;
    double wave = std::sin(t * kFrequency * 2.0 * std::numbers::pi);
    return {static_cast<float>(kAmplitude * fade * wave), 0.f};
}

} // namespace eng
