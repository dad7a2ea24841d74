/*
 * Wins when the lamps of both switches are lit together. Each Update() first judges the lamps left
 * by the frame before, puts them out unless both are lit, and then lights those under the two
 * touches. The lamps themselves carry the state from one frame to the next.
 */
#include "game/levels/chapter2/Logic130.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {
namespace {

// A switch's lamp is its first child.
eng::GameObject* lightOf(eng::GameObject* theSwitch) {
    // A missing switch or one without children gives null, which lit() takes as dark and show()
    // skips.
    if (!theSwitch || theSwitch->transform().childCount() == 0) return nullptr;
    return &theSwitch->transform().child(0)->gameObject();
}

bool lit(eng::GameObject* theSwitch) {
    eng::GameObject* light = lightOf(theSwitch);
    return light && light->activeSelf();
}

void show(eng::GameObject* light, bool shown) {
    if (light) light->setActive(shown);
}

} // namespace

void Logic130::Update() {
    if (lit(Switch.get()) && lit(Switch1.get())) {
        if (animator) animator->SetBool("LevelPass", true);
        if (asd) asd->setActive(false);
        FrameSignals::success();
    } else {
        // A single lamp does not last into the next frame's check, so touching one switch after
        // the other is not enough.
        show(lightOf(Switch.get()), false);
        show(lightOf(Switch1.get()), false);
    }
    // Exactly two touches are needed; one finger or three light nothing.
    if (eng::Input::touchCount() == 2) touchSwitches();
}

void Logic130::touchSwitches() {
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* picked = PointerPick::at(eng::Input::touch(i).position).object.get();
        if (!picked) continue;
        if (picked->name() == "Switch" || picked->name() == "Switch1") {
            // Two fingers on the same switch light just its one lamp, which goes out again in the
            // next frame.
            show(lightOf(picked), true);
            levelPass = true;
        } else {
            levelPass = false;
        }
    }
}

ENGINE_REGISTER(Logic130, eng::Behaviour) {
    type.field("Switch", &Logic130::Switch);
    type.field("Switch1", &Logic130::Switch1);
    type.field("animator", &Logic130::animator);
    type.field("LevelChangeImage", &Logic130::LevelChangeImage);
    type.field("levelPass", &Logic130::levelPass);
    type.field("asd", &Logic130::asd);
}

} // namespace game
