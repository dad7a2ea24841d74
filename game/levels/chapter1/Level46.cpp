/*
 * Moves numbers from tiles to fields through `curte`: picking up a tile stores its number, and a
 * drop writes that number as text. The final check compares texts, not numbers, so "07" does not
 * match "7". The first mismatch fails the level.
 */
#include "game/levels/chapter1/Level46.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"

#include <string>

namespace game {

void Level46::draggger(int i) { curte = i; }

void Level46::Inputfieloveride(int i) {
    if (i < 0 || i >= static_cast<int>(inputFields.size()) || !inputFields[static_cast<std::size_t>(i)]) {
        eng::Log::error("Level46: no field " + std::to_string(i) + " to drop a tile on");
        return;
    }
    // `curte` is kept after the drop and starts at 0, so a drop with no tile picked up writes "0".
    inputFields[static_cast<std::size_t>(i)]->setText(std::to_string(curte));
}

void Level46::CheckToWin() {
    GameManager* manager = GameManager::Instance();
    // The sizes are unsigned, so a plain subtraction would wrap round to a huge count with fewer
    // than three fields. Eight fields give 5, and fields 0 to 4 are compared.
    const std::size_t compared = inputFields.size() > kFieldsNotCompared ? inputFields.size() - kFieldsNotCompared : 0;
    for (std::size_t k = 0; k < compared; ++k) {
        const std::string seen = inputFields[k] ? inputFields[k]->text() : std::string();
        // A field without an answer is expected to be empty, and a missing field reads as empty.
        const std::string expected = k < answers.size() ? answers[k] : std::string();
        if (seen != expected) {
            if (manager) manager->LevelFail();
            return;
        }
    }
    if (manager) manager->LevelClear();
}

ENGINE_REGISTER(Level46, Level) {
    type.field("inputFields", &Level46::inputFields);
    type.field("answers", &Level46::answers);
    type.opWith<int>("draggger", &Level46::draggger);
    type.opWith<int>("Inputfieloveride", &Level46::Inputfieloveride);
    type.opNoArg("CheckToWin", &Level46::CheckToWin);
}

} // namespace game
