/*
 * Hands over apples by one index, `currentApple`, which moves on only after a complete handover.
 * GiveApple isn't told which collider was touched, so it relies on only the current one being
 * awake; it keeps to this by putting that one to sleep before waking the next.
 */
#include "game/levels/chapter1/Level48.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void Level48::GiveApple() {
    const int c = currentApple;
    if (c >= TotalApples) return;  // a late contact after the last apple
    if (!sceneHolds(c)) {
        eng::Log::error("Level48: apple " + std::to_string(c) + " needs its apple, its place and its collider.");
        return;
    }
    eng::RectTransform& apple = *apples[c];
    apple.setParent(applePositions[c].get());
    // Set after the change of parent, so the apple ends at its place whatever the new parent does
    // to its position.
    apple.setPosition(applePositions[c]->position());
    colliders[c]->setEnabled(false);
    currentApple = c + 1;
    if (currentApple == TotalApples) {
        WaitAndWin(2);
    } else if (sceneHolds(currentApple)) {
        colliders[currentApple]->setEnabled(true);
    }
}

// Must hold before GiveApple uses the three lists, which it does without further tests. A negative
// index turns into a huge unsigned one and is refused.
bool Level48::sceneHolds(int apple) const {
    const auto i = static_cast<std::size_t>(apple);
    return i < apples.size() && i < applePositions.size() && i < colliders.size() && apples[i] &&
           applePositions[i] && colliders[i];
}

ENGINE_REGISTER(Level48, Level) {
    type.field("apples", &Level48::apples);
    type.field("applePositions", &Level48::applePositions);
    type.field("colliders", &Level48::colliders);
    type.field("TotalApples", &Level48::TotalApples);
    type.opNoArg("GiveApple", &Level48::GiveApple);
}

} // namespace game
