/*
 * Drags the gold and judges its place while no pointer is down. Update keeps Placed and the
 * animator in step through setPlaced, and Button reads Placed to win. Start publishes the object
 * through instance(), by which Logic182Sup reaches it.
 */
#include "game/levels/chapter2/Logic182.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

eng::Ref<Logic182> Logic182::instance_;

Logic182* Logic182::instance() { return instance_.get(); }

// Until this has run instance() gives null, so callers must test it.
void Logic182::Start() { instance_ = this; }

void Logic182::Update() {
    if (Gold && Target && !eng::Input::pointerHeld()) {
        const float d = eng::Vec3::distance(Target->transform().position(), Gold->transform().position());
        // Both tests are strict, so at exactly 0.8 the earlier state stands. The distance takes in
        // depth as well.
        if (d < kReach) setPlaced(true);
        if (d > kReach) setPlaced(false);
    }
    if (eng::Input::pointerPressed() && PointerPick::underPointer().objectNamed("Gold")) {
        // The text goes at the first grab, and nothing in this class shows it again.
        if (text) text->gameObject().setActive(false);
        isMoving = true;
    }
    if (eng::Input::pointerHeld() && isMoving && Gold) DragDepth::drag(*Gold, kDepth);
    if (eng::Input::pointerReleased()) isMoving = false;
}

void Logic182::setPlaced(bool placed) {
    Placed = placed;
    if (anim) anim->SetBool("Placed", placed);
}

void Logic182::Button() {
    // Pressed too early, the button does nothing and costs nothing.
    if (Placed) FrameSignals::success();
}

ENGINE_REGISTER(Logic182, eng::Behaviour) {
    type.field("anim", &Logic182::anim);
    type.field("text", &Logic182::text);
    type.field("Gold", &Logic182::Gold);
    type.field("Target", &Logic182::Target);
    type.field("isMoving", &Logic182::isMoving);
    type.field("Placed", &Logic182::Placed);
    type.field("Active", &Logic182::Active);
    type.op("Button", &Logic182::Button);
}

} // namespace game
