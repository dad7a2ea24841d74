/*
 * Joins a press counter with a drag of whatever object is picked. Press raises the counter and
 * rewrites the label, while Update runs the drag and looks for both conditions together.
 */
#include "game/levels/chapter2/Logic174.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <string>

namespace game {

void Logic174::Press() {
    ++counter;
    if (text) text->text = std::to_string(counter);
}

void Logic174::Update() {
    // Grabbing comes before dragging, so a picked object already follows the pointer in the frame
    // of the press.
    if (eng::Input::pointerPressed()) grab();
    if (eng::Input::pointerHeld() && isMoving && Box) DragDepth::drag(*Box, kDragDepth);
    if (eng::Input::pointerReleased()) isMoving = false;
    if (remove && counter == kWanted) Invoke("Win", kWinDelay);
}

// Whatever is under the finger is taken; a touch on nothing takes nothing.
void Logic174::grab() {
    // Done before the pick, so a touch on nothing applies it too: 120 becomes 99.
    if (counter > kMostShown) counter = kMostShown;
    eng::GameObject* picked = PointerPick::underPointer().object.get();
    if (!picked) return;
    Box = picked;
    isMoving = true;
    // Stays set after the release, so the counter may reach 9 later.
    remove = true;
}

void Logic174::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic174, eng::Behaviour) {
    type.field("text", &Logic174::text);
    type.field("counter", &Logic174::counter);
    type.field("isMoving", &Logic174::isMoving);
    type.field("remove", &Logic174::remove);
    type.field("Box", &Logic174::Box);
    type.op("Press", &Logic174::Press);
    type.op("Win", &Logic174::Win);
}

} // namespace game
