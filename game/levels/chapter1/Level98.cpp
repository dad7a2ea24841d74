/*
 * At each drag end, checks both clouds against the sun and, once both cover enough of it, starts
 * the two animations and locks the clouds. No win is signalled here.
 */
#include "game/levels/chapter1/Level98.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/levels/chapter1/CornerTest.h"
#include "game/levels/chapter1/PieceLock.h"

namespace game {

void Level98::CheckToWin() {
    if (won) return;
    if (!cloud || !cloud2 || !sun) {
        eng::Log::error("Level98: both clouds and the sun must be set.");
        return;
    }
    // Each cloud must pass on its own; corners covered by one do not count for the other.
    if (!hidesTheSun(cloud) || !hidesTheSun(cloud2)) return;
    // Keeps a later call from restarting the animations.
    won = true;
    if (fade) fade->Restart();
    if (owl) owl->Restart();
    PieceLock::stopDragging(*cloud);
    PieceLock::stopDragging(*cloud2);
}

bool Level98::hidesTheSun(const eng::Ref<eng::RectTransform>& c) const { return CornerTest::halfOn(*sun, *c); }

ENGINE_REGISTER(Level98, Level) {
    type.field("cloud", &Level98::cloud);
    type.field("cloud2", &Level98::cloud2);
    type.field("sun", &Level98::sun);
    type.field("fade", &Level98::fade);
    type.field("owl", &Level98::owl);
    type.opNoArg("CheckToWin", &Level98::CheckToWin);
}

} // namespace game
