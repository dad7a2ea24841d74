#include "game/levels/chapter2/Logic121.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>

namespace game {

void Logic121::Start() { LevelObjects::show(Trophy, false); }

void Logic121::Update() {
    if (eng::Input::pointerPressed()) {
        const PointerPick pick = PointerPick::underPointer();
        movingFlag_ = pick.objectNamed("Flag");
        creeping_ = pick.objectNamed("Snail");
    }
    if (eng::Input::pointerHeld()) {
        if (movingFlag_ && Flag) follow(*Flag, 1e9f);
        if (creeping_ && Snail) follow(*Snail, kCreep);
    }
    if (eng::Input::pointerReleased()) movingFlag_ = creeping_ = false;
    if (won_ || !Flag || !Snail) return;
    if (Flag->transform().position().x <= Snail->transform().position().x + kNose) {
        won_ = true;
        LevelObjects::show(Trophy, true);
        StartRoutine(LevelObjects::succeedAfter(kWinDelay));
    }
}

// Moves the object along its lane towards the finger, at most `most` units this frame.
void Logic121::follow(eng::GameObject& object, float most) const {
    eng::Vec3 at = object.transform().position();
    at.x += std::clamp(DragDepth::pointerWorldPoint(kDepth).x - at.x, -most, most);
    object.transform().setPosition(at);
}

ENGINE_REGISTER(Logic121, eng::Behaviour) {
    type.field("Flag", &Logic121::Flag);
    type.field("Snail", &Logic121::Snail);
    type.field("Trophy", &Logic121::Trophy);
}

} // namespace game
