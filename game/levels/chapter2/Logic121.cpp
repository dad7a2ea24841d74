/*
 * Registers the level under its own name, with Logic125's behaviour unchanged.
 */
#include "game/levels/chapter2/Logic121.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(Logic121, Logic125) {}

} // namespace game
