#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// Empties the label, shows its object, waits `delay` seconds, then writes `str` into it
// one character a frame (a character of several bytes appears whole).
eng::Routine typeInto(eng::Ref<eng::Text> label, std::string str, float delay);

} // namespace game
