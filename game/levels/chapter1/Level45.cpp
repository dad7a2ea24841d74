/*
 * Copies the level's answer into the labels when called; a later change of the answer needs
 * another call.
 */
#include "game/levels/chapter1/Level45.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void Level45::AssignTexts() {
    for (auto& label : texts)
        if (label) label->text = std::to_string(correctAnswer);
}

ENGINE_REGISTER(Level45, Level) {
    type.field("texts", &Level45::texts);
    type.opNoArg("AssignTexts", &Level45::AssignTexts);
}

} // namespace game
