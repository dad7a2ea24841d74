/*
 * Pops cut balloons after a delay and decides when a basketball may be cut as well. Each Update
 * tests for the win, lets a pinch work on the ball under the pointer, then retags the balls that
 * qualify. Collisions go through BalloonCut to popSoon, whose destruction empties the ball
 * references that softenBalls reads.
 */
#include "game/levels/chapter2/Logic181.h"

#include "engine/core/Collision2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/BalloonCut.h"
#include "game/levels/chapter2/PinchStep.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {
namespace {

// The new tag also ends pinching, since pinchBall accepts just "Basketball". An empty reference is
// passed over, which softenBalls relies on once all three balls are gone.
void makePoppable(const eng::Ref<eng::GameObject>& ball) {
    if (ball) ball->setTag("Ballon");
}

} // namespace

void Logic181::Update() {
    if (Parent && Parent->transform().childCount() == 0) FrameSignals::success();
    // Pinching runs first, so a ball that drops under the limit is retagged in the same frame.
    pinchBall();
    softenBalls();
}

void Logic181::pinchBall() {
    if (!eng::Input::pointerHeld()) return;
    eng::GameObject* picked = PointerPick::underPointer().object.get();
    if (picked && picked->tag() == "Basketball") PinchStep::apply(picked->transform(), kPinchStep, position1, position2);
}

// Two balls gone leave the third poppable at any size; a ball pinched below 1.3 in any
// axis is poppable too.
void Logic181::softenBalls() {
    // A reference is empty once its ball is destroyed. With ball1 and ball2 popped, ball3 is
    // retagged even at scale 2.
    if (!ball1 && !ball2) makePoppable(ball3);
    if (!ball2 && !ball3) makePoppable(ball1);
    if (!ball1 && !ball3) makePoppable(ball2);
    for (const eng::Ref<eng::GameObject>* ball : {&ball1, &ball2, &ball3}) {
        if (!*ball) continue;
        eng::Vec3 scale = (*ball)->transform().localScale();
        // One axis is enough and the limit itself is not: 1.29, 1.5, 1.5 qualifies, while 1.3 in
        // all three does not.
        if (scale.x < kSoftEnough || scale.y < kSoftEnough || scale.z < kSoftEnough) makePoppable(*ball);
    }
}

void Logic181::OnMouseDrag() {
    if (Knife) DragDepth::drag(*Knife, DragDepth::kDefault);
}

void Logic181::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (eng::GameObject* balloon = BalloonCut::cut(collision)) StartRoutine(popSoon(balloon));
}

// A cut ball still counts as present for these 0.2 seconds, both for the win and for softening the
// last one.
eng::Routine Logic181::popSoon(eng::Ref<eng::GameObject> balloon) {
    co_await eng::WaitSeconds{kPopTime};
    if (balloon) world().destroy(balloon.get());
    ++counter;
}

ENGINE_REGISTER(Logic181, eng::Behaviour) {
    type.field("Knife", &Logic181::Knife);
    type.field("counter", &Logic181::counter);
    type.field("Parent", &Logic181::Parent);
    type.field("ball1", &Logic181::ball1);
    type.field("ball2", &Logic181::ball2);
    type.field("ball3", &Logic181::ball3);
}

} // namespace game
