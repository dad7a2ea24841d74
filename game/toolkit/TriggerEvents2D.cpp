/*
 * Makes the scene's calls only when the entering object's tag equals one in the list, so an empty
 * list of tags lets nothing through.
 */
#include "game/toolkit/TriggerEvents2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace game {

void TriggerEvents2D::OnTriggerEnter2D(eng::Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) return;
    if (!OnEnterEvents.empty()) OnEnterEvents.invoke();
}

ENGINE_REGISTER(TriggerEvents2D, eng::Behaviour) {
    type.field("tags", &TriggerEvents2D::tags);
    type.field("OnEnterEvents", &TriggerEvents2D::OnEnterEvents);
}

} // namespace game
