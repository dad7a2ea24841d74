#pragma once
#include "engine/core/Color.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

namespace game {

// The answer button whose click is being handled: the object the UI event system holds
// as selected. Answer-button levels colour it and switch it off once it has counted.
class PressedButton {
public:
    // The selected object, or null when nothing is selected.
    static eng::GameObject* object();
    // Colours the text on its first child (its label); one without children has its own
    // image coloured instead.
    static void colourLabelOrImage(const eng::Color& colour);
    // Colours its own image.
    static void colourImage(const eng::Color& colour);
    // Makes its button non-interactable, so it cannot be pressed again.
    static void disable();

    // The same for a button that is known: colours its image, switches it off.
    static void colourImageOf(eng::Button* button, const eng::Color& colour);
    static void disable(eng::Button* button);
};

} // namespace game
