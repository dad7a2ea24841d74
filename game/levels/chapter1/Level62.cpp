/*
 * Looks up each tapped number in the list of the current phase and erases it there, so what
 * remains in the list is the progress. The first phase uses the wrong items; once they are gone,
 * the texts are switched and later taps are checked against the right items. Emptying either list
 * reports a clear.
 */
#include "game/levels/chapter1/Level62.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

#include <algorithm>

namespace game {
namespace {

// Takes i off the list; false when the list does not hold it.
bool takeOff(std::vector<int>& list, int i) {
    auto found = std::find(list.begin(), list.end(), i);
    if (found == list.end()) return false;
    // Erases one entry only: with 3, 5, 3 a tap on 3 leaves 5, 3, and a second tap on 3 still
    // counts.
    list.erase(found);
    return true;
}

} // namespace

void Level62::OnSubmitAnswer(int i) {
    GameManager* manager = GameManager::Instance();
    std::vector<int>& list = wrongs ? wrongOnes : rightOnes;
    if (!takeOff(list, i)) {
        if (manager) manager->LevelFail();
        return;
    }
    if (!list.empty()) return;
    // This flips the phase flag, but `list` was bound before and still means the wrong items; the
    // next tap is the first to use the other list.
    if (wrongs) wrongOnesFound();
    if (manager) manager->LevelClear();
}

void Level62::wrongOnesFound() {
    for (auto& object : texts)
        if (object) object->setActive(false);
    if (txt1) txt1->setActive(false);
    if (txt2) txt2->setActive(true);
    wrongs = false;
}

ENGINE_REGISTER(Level62, Level) {
    type.field("wrongOnes", &Level62::wrongOnes);
    type.field("rightOnes", &Level62::rightOnes);
    type.field("texts", &Level62::texts);
    type.field("txt1", &Level62::txt1);
    type.field("txt2", &Level62::txt2);
    type.opWith<int>("OnSubmitAnswer", &Level62::OnSubmitAnswer);
}

} // namespace game
