#pragma once
#include "game/core/Level.h"

namespace game {

// A level whose whole answer is the number typed into the HUD.
class EnterDigit : public Level {};

} // namespace game
