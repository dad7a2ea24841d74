/*
 * Lists the easing curves, declares the function that evaluates them and pairs each with the name
 * used for it in text. A new curve needs an enumerator, a name in the table at the end and a case
 * in easeValue, which otherwise treats it as linear.
 */
#pragma once
#include "engine/core/FieldCodec.h"

namespace eng {

// The curve a tween follows from its start to its end value.
enum class Ease {
    Linear,
    // In curves start slowly, Out curves end slowly and InOut curves do both. At fraction 0.5,
    // InQuad gives 0.25, OutQuad 0.75 and InOutQuad 0.5.
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    // Bounce curves rebound from the end values and stay within 0..1, unlike the two families
    // above.
    InBounce, OutBounce, InOutBounce,
};

// The eased fraction of a linear fraction 0..1 (0 at 0 and 1 at 1; back and elastic
// curves overshoot in between).
float easeValue(Ease ease, float fraction);

} // namespace eng

ENGINE_ENUM_NAMES(eng::Ease,
    {"linear", eng::Ease::Linear},
    {"inSine", eng::Ease::InSine}, {"outSine", eng::Ease::OutSine}, {"inOutSine", eng::Ease::InOutSine},
    {"inQuad", eng::Ease::InQuad}, {"outQuad", eng::Ease::OutQuad}, {"inOutQuad", eng::Ease::InOutQuad},
    {"inCubic", eng::Ease::InCubic}, {"outCubic", eng::Ease::OutCubic}, {"inOutCubic", eng::Ease::InOutCubic},
    {"inQuart", eng::Ease::InQuart}, {"outQuart", eng::Ease::OutQuart}, {"inOutQuart", eng::Ease::InOutQuart},
    {"inQuint", eng::Ease::InQuint}, {"outQuint", eng::Ease::OutQuint}, {"inOutQuint", eng::Ease::InOutQuint},
    {"inExpo", eng::Ease::InExpo}, {"outExpo", eng::Ease::OutExpo}, {"inOutExpo", eng::Ease::InOutExpo},
    {"inCirc", eng::Ease::InCirc}, {"outCirc", eng::Ease::OutCirc}, {"inOutCirc", eng::Ease::InOutCirc},
    {"inElastic", eng::Ease::InElastic}, {"outElastic", eng::Ease::OutElastic}, {"inOutElastic", eng::Ease::InOutElastic},
    {"inBack", eng::Ease::InBack}, {"outBack", eng::Ease::OutBack}, {"inOutBack", eng::Ease::InOutBack},
    {"inBounce", eng::Ease::InBounce}, {"outBounce", eng::Ease::OutBounce}, {"inOutBounce", eng::Ease::InOutBounce});
