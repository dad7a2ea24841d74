#include "game/toolkit/Dropper.h"

#include "engine/core/Reflect.h"
#include "game/toolkit/Dragger.h"

namespace game {

ENGINE_REGISTER(Dropper, eng::Behaviour) { type.field("currentDrag", &Dropper::currentDrag); }

} // namespace game
