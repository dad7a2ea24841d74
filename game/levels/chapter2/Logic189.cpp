/*
 * Slides the content under Parent to a second screen and judges the answers given there. OnNext
 * only sets isMoving and hides an object; Update does the moving, one step per frame.
 */
#include "game/levels/chapter2/Logic189.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {

void Logic189::Update() {
    if (!isMoving || !Parent) return;
    eng::Transform& content = Parent->transform();
    eng::Vec3 to = kSecondScreen - content.localPosition();
    float left = to.length();
    // From x = 0 the way is 1608 units: 32 steps of 50 reach -1600, and the 33rd frame, with 8
    // left, lands exactly on the target. A remaining length of zero also takes this branch, so the
    // division never sees it.
    content.setLocalPosition(left <= kSlideStep ? kSecondScreen : content.localPosition() + to * (kSlideStep / left));
}

void Logic189::OnRight() {
    PressedButton::colourImage(green);
    FrameSignals::success();
}

void Logic189::OnWrong() {
    PressedButton::colourImage(red);
    FrameSignals::failure();
}

void Logic189::OnNext() {
    isMoving = true;
    if (second) second->setActive(false);
}

ENGINE_REGISTER(Logic189, eng::Behaviour) {
    type.field("green", &Logic189::green);
    type.field("red", &Logic189::red);
    type.field("Parent", &Logic189::Parent);
    type.field("second", &Logic189::second);
    type.field("isMoving", &Logic189::isMoving);
    type.op("OnRight", &Logic189::OnRight);
    type.op("OnWrong", &Logic189::OnWrong);
    type.op("OnNext", &Logic189::OnNext);
}

} // namespace game
