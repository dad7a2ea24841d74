#include "game/levels/chapter2/Logic116.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"

#include <cmath>

namespace game {

void Logic116::Start() {
    if (Plug) socket_ = Plug->transform().position();
    LevelObjects::show(Noise, true);
    LevelObjects::show(Dark, false);
    LevelObjects::show(Flat, false);
    stretchCable();
}

void Logic116::Update() {
    if (eng::Input::pointerPressed()) {
        const PointerPick pick = PointerPick::underPointer();
        if (pick.objectNamed("Plug")) isMoving = true;
        if (pick.objectNamed("Remote") && !off_) {
            LevelObjects::show(Flat, true);
            Invoke("HideFlat", kFlatShown);
        }
    }
    if (eng::Input::pointerHeld() && isMoving && Plug) DragDepth::drag(*Plug, kDepth);
    if (eng::Input::pointerReleased()) {
        if (isMoving && !off_ && Plug) Plug->transform().setPosition(socket_);
        isMoving = false;
    }
    stretchCable();
    if (!off_ && Plug && (Plug->transform().position() - socket_).length() > kUnplugged) switchOff();
}

void Logic116::HideFlat() { LevelObjects::show(Flat, false); }

void Logic116::stretchCable() {
    if (!Plug || !Cable || !TvBack) return;
    const eng::Vec3 from = TvBack->transform().position();
    const eng::Vec3 to = Plug->transform().position();
    const eng::Vec3 span = to - from;
    eng::Transform& cable = Cable->transform();
    cable.setPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, cable.position().z});
    cable.setEulerAngles({0, 0, std::atan2(span.y, span.x) * 180.f / 3.14159265f});
    cable.setLocalScale({std::hypot(span.x, span.y), 1, 1});
}

void Logic116::switchOff() {
    off_ = true;
    LevelObjects::show(Noise, false);
    LevelObjects::show(Flat, false);
    LevelObjects::show(Dark, true);
    StartRoutine(LevelObjects::succeedAfter(kWinDelay));
}

ENGINE_REGISTER(Logic116, eng::Behaviour) {
    type.field("Plug", &Logic116::Plug);
    type.field("Cable", &Logic116::Cable);
    type.field("TvBack", &Logic116::TvBack);
    type.field("Noise", &Logic116::Noise);
    type.field("Dark", &Logic116::Dark);
    type.field("Flat", &Logic116::Flat);
    type.op("HideFlat", &Logic116::HideFlat);
}

} // namespace game
