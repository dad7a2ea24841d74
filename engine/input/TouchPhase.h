#pragma once
#include "engine/core/FieldCodec.h"

namespace eng {

// Where a finger is in its life on the screen, seen from one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

} // namespace eng

ENGINE_ENUM_NAMES(eng::TouchPhase, {"Began", eng::TouchPhase::Began}, {"Moved", eng::TouchPhase::Moved},
                  {"Stationary", eng::TouchPhase::Stationary}, {"Ended", eng::TouchPhase::Ended},
                  {"Canceled", eng::TouchPhase::Canceled});
