#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class BoxCollider2D;
class RectTransform;
} // namespace eng

namespace game {

// Apples handed over one at a time, in array order: the contact of the current apple's
// collider moves that apple to its place and wakes the next apple's collider; the last
// one wins two seconds later.
class Level48 : public Level {
public:
    std::vector<eng::Ref<eng::RectTransform>> apples;
    std::vector<eng::Ref<eng::RectTransform>> applePositions;
    std::vector<eng::Ref<eng::BoxCollider2D>> colliders;
    int TotalApples = 3;

    // On the contact with the current apple's collider.
    void GiveApple();

    int handedOver() const { return currentApple; }

private:
    bool sceneHolds(int apple) const;

    int currentApple = 0;
};

} // namespace game
