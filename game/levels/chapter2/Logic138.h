#pragma once
#include "game/levels/chapter2/KeypadLogic.h"

namespace game {

// The five-digit keypad of level 138 (code 70773); a wrong code shows the result overlay.
class Logic138 : public KeypadLogic {
public:
    static constexpr std::size_t kCap = 5;

    Logic138() : KeypadLogic(kCap) {}

    void Check();
};

} // namespace game
