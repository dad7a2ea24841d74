/*
 * Compares the length of the whole acceleration vector, so direction does not matter: (2, 3, 0)
 * gives about 3.6 and passes.
 */
#include "game/levels/chapter2/ShakeFrame.h"

#include "engine/input/Input.h"

namespace game {

bool ShakeFrame::now() { return eng::Input::acceleration().length() > kThreshold; }

} // namespace game
