/*
 * Enters a code into a KeypadLogic by calling the pad's operation for each character in order,
 * without running a frame in between; an empty string presses nothing.
 */
#pragma once
#include "game/levels/chapter2/KeypadLogic.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

// Presses a keypad's digit keys through their operations, as its buttons do.
inline void pressDigit(KeypadLogic& pad, char digit) {
    switch (digit) {
    case '0': pad.Zero(); break;
    case '1': pad.One(); break;
    case '2': pad.Two(); break;
    case '3': pad.Three(); break;
    case '4': pad.Four(); break;
    case '5': pad.Five(); break;
    case '6': pad.Six(); break;
    case '7': pad.Seven(); break;
    case '8': pad.Eight(); break;
    case '9': pad.Nine(); break;
    // ADD_FAILURE marks the test as failed but does not stop it, so the characters after it are
    // still typed.
    default: ADD_FAILURE() << "no key " << digit;
    }
}

inline void typeDigits(KeypadLogic& pad, const std::string& digits) {
    for (char d : digits) pressDigit(pad, d);
}

} // namespace game::testing
