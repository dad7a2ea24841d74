/*
 * Compares the typed text with the required answer and charges a try for each mismatch.
 */
#include "game/levels/chapter1/Level55.h"

#include "engine/core/Reflect.h"
#include "engine/device/Device.h"
#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// Lower case of the letters A to Z; every other byte (accents, other scripts) stays.
std::string lowerCase(std::string text) {
    // The unsigned parameter matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return text;
}

} // namespace

void Level55::CheckToWin() {
    if (!inputField) return;
    const std::string& entry = inputField->text();
    GameManager* manager = GameManager::Instance();
    // Only the required answer is lowered, not the entry: for "Paris" both "Paris" and "paris"
    // pass, but "PARIS" does not.
    if (entry == reqAnswer || entry == lowerCase(reqAnswer)) {
        if (manager) manager->LevelClear();
        return;
    }
    eng::Device::vibrate();
    if (LoseTry()) {
        if (manager) manager->LevelFail();
        return;
    }
    // Reached only with tries left, so the last wrong entry stays in the field.
    inputField->Clear();
}

ENGINE_REGISTER(Level55, Level) {
    type.field("inputField", &Level55::inputField);
    type.field("reqAnswer", &Level55::reqAnswer);
    type.opNoArg("CheckToWin", &Level55::CheckToWin);
}

} // namespace game
