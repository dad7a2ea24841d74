#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"

namespace game {

enum class BaloonColor { Red = 0, Blue = 1, Green = 2 };

// A balloon of the counting level: its colour, and the tint that shows it.
class Baloon : public eng::Behaviour {
public:
    BaloonColor baloonColor = BaloonColor::Red;

    // The image on the balloon takes its colour (white for an unknown one).
    void ApplyColor();
};

} // namespace game

ENGINE_ENUM_NAMES(game::BaloonColor, {"Red", game::BaloonColor::Red}, {"Blue", game::BaloonColor::Blue},
                  {"Green", game::BaloonColor::Green});
