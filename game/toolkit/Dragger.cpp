#include "game/toolkit/Dragger.h"

#include "engine/core/Reflect.h"
#include "game/toolkit/Dropper.h"

namespace game {

ENGINE_REGISTER(Dragger, eng::Behaviour) { type.field("currentDropper", &Dragger::currentDropper); }

} // namespace game
