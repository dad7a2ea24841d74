/*
 * Lets the pointer drag number objects and offers a button once three of them form a row. Update
 * tests the row before it handles the pointer, so it judges positions as they stood before this
 * frame's drag. Pressing the button leads to Answer, which hides the numbers and the button and
 * signals success.
 */
#include "game/levels/chapter2/Logic195.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {
bool Logic195::inARow() const {
    if (!text98 || !text75 || !text41) return false;
    const eng::Vec3 a = text98->transform().position();
    const eng::Vec3 b = text75->transform().position();
    const eng::Vec3 c = text41->transform().position();
    // The two gaps together can't be shorter than the outer distance, so a sum just above it means
    // 75 lies almost on the line between the others. With x at 0, 0.55 and 1.1 the sum is 1.1 and
    // the outer distance 1.1, which passes.
    return eng::Vec3::distance(a, b) + eng::Vec3::distance(b, c) < kRowLength && eng::Vec3::distance(a, c) > kOuterApart;
}

void Logic195::Update() {
    if (FrameSignals::solved()) return;
    if (inARow() && Button) {
        // The button is not hidden again here if the row is broken later.
        Button->setActive(true);
        // inARow has already found all three references set, so they are used without another
        // test.
        const eng::Vec3 middle = (text98->transform().position() + text75->transform().position() +
                                  text41->transform().position()) *
                                 (1.f / 3);
        Button->transform().setPosition(middle);
    }
    if (eng::Input::pointerPressed()) {
        if (const PointerPick pick = PointerPick::underPointer(); pick.objectNamed("Text")) {
            isMoving = true;
            Box = pick.object;
        }
    }
    if (eng::Input::pointerHeld() && isMoving && Box) DragDepth::drag(*Box, kDepth);
    // Box keeps its last object after the release; isMoving is what stops the drag.
    if (eng::Input::pointerReleased()) isMoving = false;
}

void Logic195::Answer() {
    LevelObjects::show(text41, false);
    LevelObjects::show(text75, false);
    LevelObjects::show(text98, false);
    LevelObjects::show(Button, false);
    FrameSignals::success();
}

ENGINE_REGISTER(Logic195, eng::Behaviour) {
    type.field("text98", &Logic195::text98);
    type.field("text41", &Logic195::text41);
    type.field("text75", &Logic195::text75);
    type.field("Button", &Logic195::Button);
    type.field("isMoving", &Logic195::isMoving);
    type.field("Box", &Logic195::Box);
    type.op("Answer", &Logic195::Answer);
}

} // namespace game
