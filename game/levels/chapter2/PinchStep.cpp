/*
 * Scales an object by a fixed step according to how two touches move.
 */
#include "game/levels/chapter2/PinchStep.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

bool PinchStep::apply(eng::Transform& scaled, float step, eng::Vec2& first, eng::Vec2& second) {
    if (eng::Input::touchCount() != 2) return false;
    eng::Touch a = eng::Input::touch(0);
    eng::Touch b = eng::Input::touch(1);
    first = a.position;
    second = b.position;
    // Compares the fingers' gap without and with their deltas: 100 against 110 grows the object by
    // one step. Equal gaps leave the scale alone but still return true.
    float before = (first - second).length();
    float after = ((first + a.deltaPosition) - (second + b.deltaPosition)).length();
    if (before < after)
        scaled.setLocalScale(scaled.localScale() + eng::Vec3::one() * step);
    else if (before > after)
        scaled.setLocalScale(scaled.localScale() - eng::Vec3::one() * step);
    return true;
}

} // namespace game
