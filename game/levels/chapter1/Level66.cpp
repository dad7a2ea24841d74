/*
 * Holds the dragged stand near its starting x and, on release, pushes it fully to the side it was
 * let go on. Start records the centre that both steps measure from. The answer is written at each
 * release, the beam's tween restarted only when the side changes.
 */
#include "game/levels/chapter1/Level66.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"

#include <algorithm>

namespace game {

void Level66::Start() {
    Level::Start();
    if (stand) baseX = stand->anchoredPosition.x;
}

void Level66::ClampStand() {
    if (!stand) return;
    // With baseX 50 and spaceAllowd 10, x stays within 40 to 60. spaceAllowd must not be negative:
    // std::clamp needs a lower bound no greater than the upper one.
    setStandX(std::clamp(stand->anchoredPosition.x, baseX - spaceAllowd, baseX + spaceAllowd));
}

void Level66::StandMoved() {
    if (!stand) {
        eng::Log::error("Level66: the stand must be set.");
        return;
    }
    // A stand released exactly at the centre counts as left.
    right = stand->anchoredPosition.x > baseX;
    setStandX(right ? baseX + spaceAllowd : baseX - spaceAllowd);
    // lastValue starts as left, so without firstMove a first release on the left would not tip the
    // beam.
    if (right != lastValue || firstMove) {
        firstMove = false;
        // The stand on the right leaves the long arm on the left, which goes down.
        if (scaleBeam) scaleBeam->RestartById(right ? "Left" : "Right");
        lastValue = right;
    }
    correctAnswer = right ? 1 : 0;
}

void Level66::setStandX(float x) { stand->anchoredPosition.x = x; }

ENGINE_REGISTER(Level66, Level) {
    type.field("spaceAllowd", &Level66::spaceAllowd);
    type.field("scaleBeam", &Level66::scaleBeam);
    type.field("stand", &Level66::stand);
    type.opNoArg("ClampStand", &Level66::ClampStand);
    type.opNoArg("StandMoved", &Level66::StandMoved);
}

} // namespace game
