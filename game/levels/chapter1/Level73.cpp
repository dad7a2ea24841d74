/*
 * Walks the sliders from the first at each drag end, freeing the next one for as long as each is
 * pulled far enough, and wins when the walk gets past the last. Start must have recorded the
 * resting positions, since pulls are measured from them. Nothing is remembered between walks: a
 * slider pushed back stops the walk there, though those already freed stay free.
 */
#include "game/levels/chapter1/Level73.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/toolkit/Dragger.h"

namespace game {

void Level73::Start() {
    Level::Start();
    basePos.assign(draggers.size(), 0.f);
    for (std::size_t i = 0; i < draggers.size(); ++i)
        if (draggers[i]) basePos[i] = along(*draggers[i]);
    if (reqPos.size() < draggers.size()) eng::Log::error("Level73: every slider needs its required pull.");
}

void Level73::CheckToWin() {
    for (std::size_t i = 0; i < draggers.size() && pulledFarEnough(i); ++i) {
        if (i + 1 < draggers.size()) {
            draggers[i + 1]->AllowDrag(true);
        } else {
            WaitAndWin(0.5f);
        }
    }
}

bool Level73::pulledFarEnough(std::size_t slider) const {
    const Dragger* d = draggers[slider].get();
    // A slider held to neither axis has no direction to measure along, so it counts as not pulled
    // and blocks the ones after it.
    if (!d || slider >= reqPos.size() || slider >= basePos.size() || (!d->fixedX && !d->fixedY)) return false;
    const float pulled = along(*d) - basePos[slider];
    // The sign picks the direction: from a base of 10, a required -50 is met at -40 or lower, and
    // a required 50 at 60 or higher.
    return reqPos[slider] < 0 ? pulled <= reqPos[slider] : pulled >= reqPos[slider];
}

// A slider held to the vertical runs along y, any other along x.
float Level73::along(const Dragger& slider) {
    const auto* rect = dynamic_cast<const eng::RectTransform*>(&slider.transform());
    if (!rect) return 0;
    return slider.fixedX ? rect->anchoredPosition.y : rect->anchoredPosition.x;
}

ENGINE_REGISTER(Level73, Level) {
    type.field("draggers", &Level73::draggers);
    type.field("basePos", &Level73::basePos);
    type.field("reqPos", &Level73::reqPos);
    type.opNoArg("CheckToWin", &Level73::CheckToWin);
}

} // namespace game
