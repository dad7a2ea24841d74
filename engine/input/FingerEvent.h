#pragma once
#include "engine/core/Vector.h"

namespace eng {

// A change of one finger as the device reports it, in reference-screen pixels.
struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position;
};

} // namespace eng
