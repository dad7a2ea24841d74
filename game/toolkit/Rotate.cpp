/*
 * Keeps its own copy of the angles from Start and writes it back each frame, so turns made
 * elsewhere are overwritten.
 */
#include "game/toolkit/Rotate.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    angle.y += eng::Time::delta() * kDegreesPerSecond;
    transform().setEulerAngles(angle);
}

ENGINE_REGISTER(Rotate, eng::Behaviour) {}

} // namespace game
