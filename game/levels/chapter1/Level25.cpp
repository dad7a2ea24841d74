/*
 * Runs one of several puzzles, picked by a variant number kept in the store. Start shows that
 * variant's picture and sets its answer; the digit keys edit the input field, and OnSubmitAnswer
 * reads the field and reports a win or a failure to the manager. A failure also moves the stored
 * variant on.
 */
#include "game/levels/chapter1/Level25.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"
#include "game/core/WholeNumber.h"

#include <cmath>
#include <optional>
#include <string>

namespace game {
int Level25::CurrentModification25() { return StoredVariant(kVariantKey, 1).stored(); }
void Level25::setCurrentModification25(int index) { StoredVariant(kVariantKey, 1).store(index); }

// Built afresh on each use, with the number of pictures as the number of variants, so
// correctAnswers needs an entry for each picture.
StoredVariant Level25::variant() const { return StoredVariant(kVariantKey, static_cast<int>(modifications.size())); }

int Level25::answerOf(int index) const {
    // Only the upper end is checked, so index must not be negative; past the end the error is
    // logged and 0 returned.
    if (index < static_cast<int>(correctAnswers.size())) return correctAnswers[static_cast<std::size_t>(index)];
    eng::Log::error("Level25: variant " + std::to_string(index) + " has no answer");
    return 0;
}

void Level25::Start() {
    Level::Start();
    const int v = variant().current();
    // Sets every picture on or off, so it doesn't matter which ones the scene left active.
    for (std::size_t k = 0; k < modifications.size(); ++k)
        if (modifications[k]) modifications[k]->setActive(static_cast<int>(k) == v);
    correctAnswer = answerOf(v);
}

void Level25::OnClickDigitButton(int i) {
    if (inputField) inputField->Append(std::to_string(i));
}

void Level25::OnBackSpace() {
    if (inputField) inputField->DeleteLastCharacter();
}

void Level25::OnSubmitAnswer() {
    if (!inputField) return;
    const std::optional<int> a = wholeNumber(inputField->text());
    // Text that gives no whole number is ignored: it neither fails the level nor changes the
    // variant.
    if (!a) return;
    const int expected = answerOf(variant().current());
    GameManager* manager = GameManager::Instance();
    // Worked in double so that the difference of two far-apart ints can't overflow. With an answer
    // of 7, a tolernace of 1 accepts only 7, 2 accepts 6 to 8, and 0 accepts nothing.
    if (std::fabs(static_cast<double>(*a) - static_cast<double>(expected)) < static_cast<double>(tolernace)) {
        if (manager) manager->LevelClear();
        return;
    }
    if (manager) manager->LevelFail();
    // Only a wrong answer gets here; a win returns above and keeps the variant.
    SaveNextModification();
}

void Level25::SaveNextModification() { variant().saveNext(); }

ENGINE_REGISTER(Level25, Level) {
    type.field("modifications", &Level25::modifications);
    type.field("correctAnswers", &Level25::correctAnswers);
    type.field("tolernace", &Level25::tolernace);
    type.field("inputField", &Level25::inputField);
    type.opWith<int>("OnClickDigitButton", &Level25::OnClickDigitButton);
    type.opNoArg("OnBackSpace", &Level25::OnBackSpace);
    type.opNoArg("OnSubmitAnswer", &Level25::OnSubmitAnswer);
    type.opNoArg("SaveNextModification", &Level25::SaveNextModification);
}

} // namespace game
