#include "game/levels/chapter2/Logic132.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"

namespace game {

void Logic132::Update() {
    if (!Boat) return;
    eng::Transform& boat = Boat->transform();
    if (boat.localScale().x < kSmallest) boat.setLocalScale(eng::Vec3::one() * kSmallest);
    if (boat.localScale().x > kBigEnough) {
        FrameSignals::success();
        boat.setLocalScale(eng::Vec3::one() * kBigEnough);
    }
    if (eng::Input::touchCount() == 2) pinch();
}

// One step a frame, however far the fingers moved: apart grows, together shrinks.
void Logic132::pinch() {
    eng::Touch first = eng::Input::touch(0);
    eng::Touch second = eng::Input::touch(1);
    position1 = first.position;
    position2 = second.position;
    float before = (position1 - position2).length();
    float after = ((position1 + first.deltaPosition) - (position2 + second.deltaPosition)).length();
    eng::Transform& boat = Boat->transform();
    eng::Vec3 step = eng::Vec3::one() * BoatScaleSpeed;
    if (before < after)
        boat.setLocalScale(boat.localScale() + step);
    else if (before > after)
        boat.setLocalScale(boat.localScale() - step);
}

ENGINE_REGISTER(Logic132, eng::Behaviour) {
    type.field("LevelChangeImage", &Logic132::LevelChangeImage);
    type.field("Boat", &Logic132::Boat);
    type.field("BoatScaleSpeed", &Logic132::BoatScaleSpeed);
}

} // namespace game
