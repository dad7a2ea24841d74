/*
 * Applies a two-finger pinch to the boat's scale at the end of Update, so the bounds and the win
 * are judged in the next frame, on the size that pinch left.
 */
#include "game/levels/chapter2/Logic132.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PinchStep.h"

namespace game {

void Logic132::Update() {
    if (!Boat) return;
    eng::Transform& boat = Boat->transform();
    if (boat.localScale().x < kSmallest) boat.setLocalScale(eng::Vec3::one() * kSmallest);
    // Put back to exactly 0.73, the boat is no longer above the bound, so success is not signalled
    // again until a pinch enlarges it.
    if (boat.localScale().x > kBigEnough) {
        FrameSignals::success();
        boat.setLocalScale(eng::Vec3::one() * kBigEnough);
    }
    if (eng::Input::touchCount() == 2) pinch();
}

void Logic132::pinch() { PinchStep::apply(Boat->transform(), BoatScaleSpeed, position1, position2); }

ENGINE_REGISTER(Logic132, eng::Behaviour) {
    type.field("LevelChangeImage", &Logic132::LevelChangeImage);
    type.field("Boat", &Logic132::Boat);
    type.field("BoatScaleSpeed", &Logic132::BoatScaleSpeed);
}

} // namespace game
