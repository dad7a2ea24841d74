/*
 * Tints the image on its own object with the plain colour that belongs to baloonColor, and logs an
 * error when there is no image.
 */
#include "game/levels/chapter1/Baloon.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace game {

void Baloon::ApplyColor() {
    auto* image = gameObject().getComponent<eng::Image>();
    if (!image) {
        eng::Log::error("Baloon on '" + gameObject().path() + "' has no image to colour.");
        return;
    }
    switch (baloonColor) {
    case BaloonColor::Red: image->color = eng::Color{1, 0, 0, 1}; return;
    case BaloonColor::Blue: image->color = eng::Color{0, 0, 1, 1}; return;
    case BaloonColor::Green: image->color = eng::Color{0, 1, 0, 1}; return;
    }
    // Reached only by a value outside the enum, such as 3, since each case returns.
    image->color = eng::Color::white();
}

ENGINE_REGISTER(Baloon, eng::Behaviour) {
    type.field("baloonColor", &Baloon::baloonColor);
    type.opNoArg("ApplyColor", &Baloon::ApplyColor);
}

} // namespace game
