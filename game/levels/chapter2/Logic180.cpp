/*
 * Drags the knife and turns its collisions into balloons destroyed after a delay. The win is read
 * from the children left under Parent, not from counter, so it waits for the last destruction.
 */
#include "game/levels/chapter2/Logic180.h"

#include "engine/core/Collision2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/BalloonCut.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic180::Update() {
    if (Parent && Parent->transform().childCount() == 0) FrameSignals::success();
}

void Logic180::OnMouseDrag() {
    if (Knife) DragDepth::drag(*Knife, DragDepth::kDefault);
}

void Logic180::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (eng::GameObject* balloon = BalloonCut::cut(collision)) StartRoutine(popSoon(balloon));
}

// The balloon is held as a Ref and tested again after the wait, since it may be gone by then;
// counter rises either way.
eng::Routine Logic180::popSoon(eng::Ref<eng::GameObject> balloon) {
    co_await eng::WaitSeconds{kPopTime};
    if (balloon) world().destroy(balloon.get());
    ++counter;
}

ENGINE_REGISTER(Logic180, eng::Behaviour) {
    type.field("Knife", &Logic180::Knife);
    type.field("counter", &Logic180::counter);
    type.field("Parent", &Logic180::Parent);
}

} // namespace game
