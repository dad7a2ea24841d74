#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

class Dragger;

// A sticky bar: a picture left touching it cannot be dragged again. The scene decides
// how the level is won.
class Level69 : public Level {
public:
    eng::Ref<eng::RectTransform> bar;

    // At the drag end of each picture, with its Dragger.
    void AssignMovePermission(Dragger* dragger);
};

} // namespace game
