/*
 * Moves the chord by finger or spring first, then applies the height limit, the catch and the win
 * test to the result. The limit `y` is shared state: springBack() rises towards it, Update caps
 * the chord at it, and the catch lowers it for good.
 */
#include "game/levels/chapter2/Logic153.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>

namespace game {

void Logic153::Update() {
    if (!Chord) return;
    if (eng::Input::pointerPressed() && PointerPick::underPointer().colliderNamed("Chord")) isMoving = true;
    if (isMoving) follow();
    if (eng::Input::pointerReleased()) isMoving = false;
    if (!isMoving) springBack();

    eng::Transform& chord = Chord->transform();
    if (chord.position().y > y) chord.setPosition({0, y, 0});
    if (chord.position().y < kSocket) {
        SocketActive = true;
        // With the limit now -2.3, the win needs a height above about -2.4. A chord let go at -2.5
        // with frames of 0.01 s rises 0.06 each time, to -2.44 and then -2.38, which wins.
        y = kCaught;
    }
    if (SocketActive) {
        if (maskSprite) maskSprite->setActive(true);
        if (chord.position().y > y - 0.1f && !FrameSignals::solved()) FrameSignals::success();
    }
}

void Logic153::follow() {
    // The screen column of world x = 0 replaces the finger's x, which keeps the chord on its
    // vertical line.
    const float column = DragDepth::screenPointOf({0, 0, kDepth}).x;
    Chord->transform().setPosition(DragDepth::worldPointOfScreen({column, eng::Input::pointerPosition().y}, kDepth));
}

void Logic153::springBack() {
    eng::Transform& chord = Chord->transform();
    const eng::Vec3 p = chord.position();
    // The minimum stops a long frame from carrying the chord past its limit.
    if (p.y < y) chord.setPosition({p.x, std::min(y, p.y + kSpringSpeed * eng::Time::delta()), p.z});
}

ENGINE_REGISTER(Logic153, eng::Behaviour) {
    type.field("Chord", &Logic153::Chord);
    type.field("maskSprite", &Logic153::maskSprite);
    type.field("isMoving", &Logic153::isMoving);
    type.field("SocketActive", &Logic153::SocketActive);
    type.field("y", &Logic153::y);
}

} // namespace game
