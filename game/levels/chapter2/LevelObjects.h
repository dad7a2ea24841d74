#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Small steps the chapter-2 level scripts share.
class LevelObjects {
public:
    // Shows or hides an object the scene may have left unset.
    static void show(const eng::Ref<eng::GameObject>& object, bool shown);
    // A waiting routine that gives the success signal after that many seconds.
    static eng::Routine succeedAfter(float seconds);
};

} // namespace game
