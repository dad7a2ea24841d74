/*
 * Finds the Dragger on the picture's own object and disables it, leaving the component attached.
 */
#include "game/levels/chapter1/PieceLock.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/Dragger.h"

namespace game {

void PieceLock::stopDragging(eng::Component& picture) {
    if (auto* dragger = picture.gameObject().getComponent<Dragger>()) dragger->setEnabled(false);
}

} // namespace game
