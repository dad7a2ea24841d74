#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <optional>
#include <string>

namespace eng {
class Text;
}

namespace game {

// Numbers joined by plus signs, typed on the level's own keys, that must add up to 1000.
class Level97 : public Level {
public:
    static constexpr long long kTarget = 1000;

    eng::Ref<eng::Text> inputField;

    void OnClickDigitButton(std::string str);
    void OnBackSpace();
    // Wins on a sum of exactly 1000, fails on any other; an entry that is not whole
    // numbers joined by single plus signs changes nothing.
    void CheckToWin();

    // The sum of the entry, or nothing when a piece is not a 32-bit whole number.
    static std::optional<long long> sumOf(const std::string& entry);
};

} // namespace game
