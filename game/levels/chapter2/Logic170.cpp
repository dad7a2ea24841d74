/*
 * Lets the finger hold either an apple or the number, with isMoving and isRotating recording
 * which, and tests for the win. The test comes first in Update and so uses the count made at the
 * end of the frame before. Release clears both flags after the last drag step.
 */
#include "game/levels/chapter2/Logic170.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>

namespace game {

void Logic170::Update() {
    // The solved test keeps success from being reported again in later frames, when the other
    // conditions still hold.
    if (text && counter == kApples && text->transform().localEulerAngles().z > kTurned && !eng::Input::pointerHeld() &&
        !FrameSignals::solved())
        FrameSignals::success();
    // The finger keeps what it holds: passing over another apple or the number on the
    // way does not swap it.
    if (eng::Input::pointerHeld() && !isMoving && !isRotating) pick();
    if (isMoving && Apple) DragDepth::drag(*Apple, kDepth);
    if (isRotating) turnNumber();
    if (eng::Input::pointerReleased()) {
        isMoving = false;
        isRotating = false;
    }
    // Counted afresh each frame, so an apple taken out of the basket lowers the number again.
    counter = applesInBasket();
}

void Logic170::pick() {
    const PointerPick hit = PointerPick::underPointer();
    if (!hit) return;
    if (hit.object->compareTag("Player")) {
        isMoving = true;
        Apple = hit.object;
    }
    if (hit.object->compareTag("Number")) isRotating = true;
}

void Logic170::turnNumber() {
    // One unit of finger travel is one degree: from 170, a swipe of 30 gives 200, held to 180.
    // Without a touch the angle stays as it is.
    if (eng::Input::touchCount() > 0) rot += eng::Input::touch(0).deltaPosition.x;
    rot = std::clamp(rot, 0.f, 180.f);
    if (text) text->transform().setLocalEulerAngles({0, 0, rot});
}

// Counts each direct child of Parent closer than 2 to the basket, whatever its tag, and the win
// needs exactly six. With Parent or Basket unset the result is 0, which cannot win.
int Logic170::applesInBasket() const {
    if (!Parent || !Basket) return 0;
    const eng::Vec3 basket = Basket->transform().position();
    const auto apples = Parent->transform().children();
    return static_cast<int>(std::count_if(apples.begin(), apples.end(), [&](eng::Transform* apple) {
        return eng::Vec3::distance(apple->position(), basket) < kBasketReach;
    }));
}

ENGINE_REGISTER(Logic170, eng::Behaviour) {
    type.field("counter", &Logic170::counter);
    type.field("Parent", &Logic170::Parent);
    type.field("Basket", &Logic170::Basket);
    type.field("Apple", &Logic170::Apple);
    type.field("text", &Logic170::text);
    type.field("isMoving", &Logic170::isMoving);
    type.field("isRotating", &Logic170::isRotating);
    type.field("rot", &Logic170::rot);
}

} // namespace game
