/*
 * Tests the dragged eraser against the text on each call and, at the first touch, restarts the
 * animation and starts the delayed win.
 */
#include "game/levels/chapter1/Level89.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/levels/chapter1/CornerTest.h"

namespace game {

void Level89::EraserOnText(eng::GameObject* eraser) {
    if (won || !eraser) return;
    auto* rubber = dynamic_cast<eng::RectTransform*>(&eraser->transform());
    if (!rubber || !textRect) {
        eng::Log::error("Level89: the eraser and the text must both be UI elements.");
        return;
    }
    // A miss leaves `won` unset, so the test is repeated on the next call. The animation is
    // optional, and the win does not wait for it.
    if (!CornerTest::touches(*rubber, *textRect)) return;
    won = true;
    if (anim) anim->Restart();
    WaitAndWin(1);
}

ENGINE_REGISTER(Level89, Level) {
    type.field("anim", &Level89::anim);
    type.field("textRect", &Level89::textRect);
    type.op("EraserOnText", &Level89::EraserOnText);
}

} // namespace game
