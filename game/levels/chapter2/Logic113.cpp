/*
 * Times how long the pointer stays on the egg and treats the result in two ways: a short touch
 * adds a crack, a longer one adds warmth, as does the hen resting there. press notes what was
 * picked, Update adds up the time, and letGo settles the touch before warmth is counted. Breaking
 * and hatching are the two endings, and both set done_ to stop Update.
 */
#include "game/levels/chapter2/Logic113.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic113::Start() {
    for (const eng::Ref<eng::GameObject>* o : {&Crack1, &Crack2, &Broken, &Chick})
        if (*o) (*o)->setActive(false);
}

void Logic113::Update() {
    if (done_ || FrameSignals::solved()) return;
    if (eng::Input::pointerPressed()) press();
    if (eng::Input::pointerHeld()) {
        if (onEgg_) held_ += eng::Time::delta();
        if (carryingHen_ && Hen) DragDepth::drag(*Hen, DragDepth::kDefault);
    }
    if (eng::Input::pointerReleased()) letGo();
    // letGo may just have broken the egg, and a broken egg must not hatch in the same frame.
    if (done_) return;
    // The first quarter second of a touch gives no warmth, so a finger alone needs about 3.25
    // seconds in one go. Finger and hen together warm no faster than one of them.
    const bool warmed = (onEgg_ && !isTap(held_)) || henSitting();
    // Warmth is not reset between touches, so separate holds add up.
    if (warmed) warmth += eng::Time::delta();
    if (warmth >= kHatchSeconds) hatch();
}

void Logic113::press() {
    const eng::Ref<eng::GameObject> picked = PointerPick::underPointer().object;
    if (!picked) return;
    onEgg_ = picked.get() == Egg.get();
    carryingHen_ = picked.get() == Hen.get();
    // Each touch is timed from zero, or several taps would add up to a hold.
    held_ = 0;
}

void Logic113::letGo() {
    if (onEgg_ && isTap(held_)) crack();
    onEgg_ = false;
    const bool henLetGo = carryingHen_;
    // Has to be cleared before henSitting is asked, which answers false while the hen is carried.
    carryingHen_ = false;
    if (henLetGo && Egg && henSitting()) {
        const eng::Vec3 egg = Egg->transform().position();
        // Let go within reach, she is moved exactly onto her seat and keeps her own depth.
        Hen->transform().setPosition({egg.x, egg.y + kSitHeight, Hen->transform().position().z});
    }
}

void Logic113::crack() {
    ++cracks;
    if (cracks == 1 && Crack1) Crack1->setActive(true);
    if (cracks == 2 && Crack2) Crack2->setActive(true);
    if (cracks < kTapsToBreak) return;
    done_ = true;
    if (Egg) Egg->setActive(false);
    if (Broken) Broken->setActive(true);
    FrameSignals::failure();
}

void Logic113::hatch() {
    done_ = true;
    if (Egg) Egg->setActive(false);
    if (Chick) Chick->setActive(true);
    Invoke("Win", kWinDelay);
}

bool Logic113::henSitting() const {
    if (!Hen || !Egg || carryingHen_) return false;
    const eng::Vec3 egg = Egg->transform().position();
    const eng::Vec3 hen = Hen->transform().position();
    // Measured to the seat, not to the egg's middle: with the egg at (0, 0), a hen at (0.4, 0.7)
    // is about 0.57 away and sits.
    return eng::Vec2::distance({hen.x, hen.y}, {egg.x, egg.y + kSitHeight}) <= kSitReach;
}

void Logic113::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic113, eng::Behaviour) {
    type.field("Egg", &Logic113::Egg);
    type.field("Hen", &Logic113::Hen);
    type.field("Crack1", &Logic113::Crack1);
    type.field("Crack2", &Logic113::Crack2);
    type.field("Broken", &Logic113::Broken);
    type.field("Chick", &Logic113::Chick);
    type.field("warmth", &Logic113::warmth);
    type.field("cracks", &Logic113::cracks);
    type.op("Win", &Logic113::Win);
}

} // namespace game
