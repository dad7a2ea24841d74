/*
 * Carries sea creatures between places and judges the arrangement on each release that is not on
 * the interface. Each frame first looks for a place near the finger, then handles a press, the
 * carrying and the release, in that order. `isPosed` and `I` pass the found place from
 * findNearestPlace() to carry() and release(). Nothing runs once the level is solved.
 */
#include "game/levels/chapter2/Logic154.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {
void Logic154::Update() {
    if (FrameSignals::solved()) return;
    const eng::Vec3 finger = DragDepth::pointerWorldPoint(kPlaceDepth);
    findNearestPlace(finger);
    if (eng::Input::pointerPressed()) {
        // Forgets a place left from the previous drag. The search has already run in this frame,
        // so a place under the finger is taken up again in the next one.
        isPosed = false;
        if (const PointerPick pick = PointerPick::underPointer(); pick.colliderNamed("Object")) {
            isMoving = true;
            Objects = pick.object;
        }
    }
    if (isMoving) carry(finger);
    // A release on the frame's buttons (retry, menu) is not a try at the puzzle.
    if (eng::Input::pointerReleased()) {
        if (PointerPick::onInterface())
            isMoving = false;
        else
            release();
    }
}

void Logic154::findNearestPlace(eng::Vec3 finger) {
    for (std::size_t i = 0; i < Target.size(); ++i) {
        if (Target[i] && eng::Vec3::distance(Target[i]->position(), finger) < kReach) {
            I = static_cast<int>(i);
            isPosed = true;
        }
    }
}

void Logic154::carry(eng::Vec3 finger) {
    if (!Objects) return;
    const bool onPlace = isPosed && I >= 0 && I < static_cast<int>(Target.size()) && Target[I];
    if (!onPlace) {
        DragDepth::drag(*Objects, kDragDepth);
        return;
    }
    Objects->transform().setPosition(Target[I]->position());
    // The object is snapped once more in the frame the finger leaves; clearing the flag lets it
    // follow the finger from the next frame.
    if (eng::Vec3::distance(finger, Target[I]->position()) > kReach) isPosed = false;
}

void Logic154::release() {
    if (isPosed) ++clickCounter;
    isMoving = false;
    // Success is tested before the count, so an arrangement completed on the last allowed try wins
    // instead of failing.
    if (arranged())
        FrameSignals::success();
    else if (clickCounter == kTriesBeforeAHeart)
        FrameSignals::failure();
}

bool Logic154::standsOn(const eng::Ref<eng::GameObject>& thing, std::size_t place) const {
    // Exact equality is enough because carry() copies the place's own position onto the object;
    // one merely dropped nearby does not match.
    return thing && place < Target.size() && Target[place] &&
           thing->transform().position() == Target[place]->position();
}

bool Logic154::arranged() const { return standsOn(Fish, 1) && standsOn(Jelly, 0) && standsOn(JellyFish, 2); }

ENGINE_REGISTER(Logic154, eng::Behaviour) {
    type.field("Fish", &Logic154::Fish);
    type.field("Jelly", &Logic154::Jelly);
    type.field("JellyFish", &Logic154::JellyFish);
    type.field("Target", &Logic154::Target);
    type.field("isMoving", &Logic154::isMoving);
    type.field("isPosed", &Logic154::isPosed);
    type.field("Objects", &Logic154::Objects);
    type.field("I", &Logic154::I);
    type.field("clickCounter", &Logic154::clickCounter);
}

} // namespace game
