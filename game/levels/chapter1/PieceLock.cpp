#include "game/levels/chapter1/PieceLock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/toolkit/Dragger.h"

namespace game {

void PieceLock::stopDragging(eng::Component& picture) {
    if (auto* dragger = picture.gameObject().getComponent<Dragger>()) dragger->setEnabled(false);
    else eng::Log::warning("'" + picture.gameObject().path() + "' has no Dragger to switch off.");
}

} // namespace game
