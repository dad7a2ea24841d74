/*
 * Turns a plain number into an English sentence without any table look-up.
 */
#include "game/localisation/FixedEnglishTexts.h"

namespace game::FixedEnglishTexts {

std::string livesText(int health) {
    if (health > 4) return "You have 5 lives.";
    return "You have " + std::to_string(health) + " lives.";
}

// The views point at string literals, so they stay valid for the whole run.
std::optional<std::string_view> hintAdMessage(int choice) {
    switch (choice) {
    case 0: return "No ads available.";
    case 1: return "Watch FULL ad to get your reward.";
    case 2: return "Well Done\nYou got 3 hints.";
    default: return std::nullopt;
    }
}

} // namespace game::FixedEnglishTexts
