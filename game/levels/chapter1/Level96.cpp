/*
 * Counts button presses and shows the count until it passes the last shown number, then swaps the
 * text and the buttons. A wrong button fails the level at once, before the display is touched.
 */
#include "game/levels/chapter1/Level96.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

#include <string>

namespace game {
namespace {

void show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace

void Level96::Clicked(int i) {
    counter += 1;
    GameManager* manager = GameManager::Instance();
    if (i != 0) {
        if (manager) manager->LevelFail();
        return;
    }
    // Press 14 still shows "14"; press 15 is the first to show the smile. Later presses set the
    // same state again.
    if (counter > kLastCountShown) {
        if (CounterText) CounterText->text = "=)";
        show(red1, false);
        show(re2, true);
        show(green, true);
    } else if (CounterText) {
        CounterText->text = std::to_string(counter);
    }
    // Tests for equality, so presses beyond the twentieth do not clear the level again.
    if (counter == kPressesToWin && manager) manager->LevelClear();
}

ENGINE_REGISTER(Level96, Level) {
    type.field("CounterText", &Level96::CounterText);
    type.field("red1", &Level96::red1);
    type.field("re2", &Level96::re2);
    type.field("green", &Level96::green);
    type.opWith<int>("Clicked", &Level96::Clicked);
}

} // namespace game
