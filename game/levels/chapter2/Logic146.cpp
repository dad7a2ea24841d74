/*
 * Moves the window along a level rail while it is held, decides on release whether it is shut, and
 * then holds it between its stops. Close() and its delayed routine read that decision in isClosed
 * to choose what is shown; they do not test the window's position themselves.
 */
#include "game/levels/chapter2/Logic146.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {
void Logic146::Update() {
    if (!Window) return;
    if (eng::Input::pointerPressed() && PointerPick::underPointer().colliderNamed("Window")) isMoving = true;
    if (isMoving) slide();
    if (eng::Input::pointerReleased()) {
        isMoving = false;
        // Judged before the stops are applied, but they do not change the answer: released at -1.2
        // the window is shut, and the left stop at -0.97 still lies below -0.95.
        isClosed = Window->transform().position().x < kShut;
    }
    keepBetweenStops();
}

void Logic146::slide() {
    // The rail's height is converted to screen space so that it can be paired with the finger's x;
    // vertical finger movement then has no effect.
    const float rail = DragDepth::screenPointOf({0, kRailY, kDepth}).y;
    Window->transform().setPosition(DragDepth::worldPointOfScreen({eng::Input::pointerPosition().x, rail}, kDepth));
}

void Logic146::keepBetweenStops() {
    eng::Transform& t = Window->transform();
    const eng::Vec3 p = t.position();
    if (p.x < kLeftStop) t.setPosition({kLeftStop, p.y, 0});
    if (p.x > kRightStop) t.setPosition({kRightStop, p.y, 0});
}

void Logic146::Close() {
    LevelObjects::show(Obj2, !isClosed);
    LevelObjects::show(Obj3, !isClosed);
    LevelObjects::show(Obj4, !isClosed);
    StartRoutine(finishClosing());
}

// isClosed is read again after the wait, so a release of the window within those two seconds can
// still change what happens to Obj1. The win comes either way.
eng::Routine Logic146::finishClosing() {
    co_await eng::WaitSeconds{2.f};
    LevelObjects::show(Obj1, !isClosed);
    FrameSignals::success();
}

ENGINE_REGISTER(Logic146, eng::Behaviour) {
    type.field("Window", &Logic146::Window);
    type.field("Obj1", &Logic146::Obj1);
    type.field("Obj2", &Logic146::Obj2);
    type.field("Obj3", &Logic146::Obj3);
    type.field("Obj4", &Logic146::Obj4);
    type.field("isMoving", &Logic146::isMoving);
    type.field("isClosed", &Logic146::isClosed);
    type.op("Close", &Logic146::Close);
}

} // namespace game
