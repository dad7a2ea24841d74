#pragma once
#include "engine/core/Color.h"

namespace game {

// Colour feedback on the answer button being pressed: the object the UI event system
// holds as selected while its click is handled.
class PressedButton {
public:
    // Tints the button's own image.
    static void colourImage(eng::Color colour);
    // Tints the text of the button's first child (its label).
    static void colourLabel(eng::Color colour);
};

} // namespace game
