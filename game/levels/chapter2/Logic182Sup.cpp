/*
 * Passes a collision with an object tagged "Gold" on to Logic182 by setting its Active flag.
 */
#include "game/levels/chapter2/Logic182Sup.h"

#include "engine/core/Collision2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/levels/chapter2/Logic182.h"

namespace game {

void Logic182Sup::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag("Gold")) return;
    // There is no instance before Logic182::Start has run.
    if (Logic182* level = Logic182::instance()) level->Active = true;
}

ENGINE_REGISTER(Logic182Sup, eng::Behaviour) {}

} // namespace game
