/*
 * Sets up the level from a stored variant: Start takes its number, shows the matching time text
 * and sets the matching answer. SaveNextModification moves the stored number on.
 */
#include "game/levels/chapter1/Level27.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

int Level27::CurrentModification27() { return StoredVariant(kVariantKey, 1).stored(); }

// The number of variants is the size of modifications, so timeStrings and correctAnswers must be
// at least as long.
StoredVariant Level27::variant() const { return StoredVariant(kVariantKey, static_cast<int>(modifications.size())); }

void Level27::Start() {
    Level::Start();
    const int v = variant().current();
    currentModification = v;
    const auto k = static_cast<std::size_t>(v);
    // Both lists are checked before either is used, so a text never appears without its answer:
    // with 4 modifications but 3 time strings, variant 3 logs the error and changes neither.
    if (k >= timeStrings.size() || k >= correctAnswers.size()) {
        eng::Log::error("Level27: variant " + std::to_string(v) + " has no time text or no answer");
        return;
    }
    if (timeText) timeText->text = timeStrings[k];
    correctAnswer = correctAnswers[k];
}

void Level27::SaveNextModification() { variant().saveNext(); }

ENGINE_REGISTER(Level27, Level) {
    type.field("currentModification", &Level27::currentModification);
    type.field("modifications", &Level27::modifications);
    type.field("timeStrings", &Level27::timeStrings);
    type.field("correctAnswers", &Level27::correctAnswers);
    type.field("timeText", &Level27::timeText);
    type.opNoArg("SaveNextModification", &Level27::SaveNextModification);
}

} // namespace game
