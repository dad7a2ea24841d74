#pragma once
#include <initializer_list>

namespace game {

// An answer of a press-in-order level. It is right when the presses counted so far
// equal one of its places in the level's sequence (from 0): then the pressed button is
// switched off and the count moves on. Out of order it is a wrong try and nothing else
// changes.
class AnswerOrder {
public:
    static void press(int& counter, std::initializer_list<int> rightPlaces);
};

} // namespace game
