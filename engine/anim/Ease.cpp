/*
 * Turns a linear fraction into an eased one by picking the matching tweeny curve. The input is
 * clamped and the two ends are answered directly, so the curves only see fractions strictly
 * between 0 and 1.
 */
#include "engine/anim/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace eng {
namespace {

// A template because each tweeny curve is an object of its own type. Running from 0 to 1 makes the
// result the fraction itself: quadraticIn at 0.5 gives 0.25.
template <class Curve>
float run(const Curve& curve, float t) {
    return curve.run(t, 0.f, 1.f);
}

} // namespace

float easeValue(Ease ease, float fraction) {
    using E = tweeny::easing;
    float t = std::clamp(fraction, 0.f, 1.f);
    // Returning the ends exactly keeps a curve's rounding out of them, so a finished tween lands
    // on its end value and not just beside it.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
    case Ease::Linear: return run(E::linear, t);
    case Ease::InSine: return run(E::sinusoidalIn, t);
    case Ease::OutSine: return run(E::sinusoidalOut, t);
    case Ease::InOutSine: return run(E::sinusoidalInOut, t);
    case Ease::InQuad: return run(E::quadraticIn, t);
    case Ease::OutQuad: return run(E::quadraticOut, t);
    case Ease::InOutQuad: return run(E::quadraticInOut, t);
    case Ease::InCubic: return run(E::cubicIn, t);
    case Ease::OutCubic: return run(E::cubicOut, t);
    case Ease::InOutCubic: return run(E::cubicInOut, t);
    case Ease::InQuart: return run(E::quarticIn, t);
    case Ease::OutQuart: return run(E::quarticOut, t);
    case Ease::InOutQuart: return run(E::quarticInOut, t);
    case Ease::InQuint: return run(E::quinticIn, t);
    case Ease::OutQuint: return run(E::quinticOut, t);
    case Ease::InOutQuint: return run(E::quinticInOut, t);
    case Ease::InExpo: return run(E::exponentialIn, t);
    case Ease::OutExpo: return run(E::exponentialOut, t);
    case Ease::InOutExpo: return run(E::exponentialInOut, t);
    case Ease::InCirc: return run(E::circularIn, t);
    case Ease::OutCirc: return run(E::circularOut, t);
    case Ease::InOutCirc: return run(E::circularInOut, t);
    case Ease::InElastic: return run(E::elasticIn, t);
    case Ease::OutElastic: return run(E::elasticOut, t);
    case Ease::InOutElastic: return run(E::elasticInOut, t);
    case Ease::InBack: return run(E::backIn, t);
    case Ease::OutBack: return run(E::backOut, t);
    case Ease::InOutBack: return run(E::backInOut, t);
    case Ease::InBounce: return run(E::bounceIn, t);
    case Ease::OutBounce: return run(E::bounceOut, t);
    case Ease::InOutBounce: return run(E::bounceInOut, t);
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

} // namespace eng
