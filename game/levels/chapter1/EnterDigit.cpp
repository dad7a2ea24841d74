/*
 * Registers the level type, adding no fields or operations.
 */
#include "game/levels/chapter1/EnterDigit.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(EnterDigit, Level) {}

} // namespace game
