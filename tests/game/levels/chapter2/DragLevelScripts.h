/*
 * Answers whether a world holds at least one of the drag-and-place level scripts, by asking it for
 * each script type in turn.
 */
#pragma once
#include "engine/core/World.h"
#include "game/levels/chapter2/Logic127.h"
#include "game/levels/chapter2/Logic128.h"
#include "game/levels/chapter2/Logic129.h"
#include "game/levels/chapter2/Logic131.h"
#include "game/levels/chapter2/Logic137.h"
#include "game/levels/chapter2/Logic144.h"
#include "game/levels/chapter2/Logic146.h"
#include "game/levels/chapter2/Logic149.h"
#include "game/levels/chapter2/Logic153.h"
#include "game/levels/chapter2/Logic154.h"
#include "game/levels/chapter2/Logic159.h"
#include "game/levels/chapter2/Logic166.h"
#include "game/levels/chapter2/Logic170.h"
#include "game/levels/chapter2/Logic182.h"
#include "game/levels/chapter2/Logic195.h"
#include "game/levels/chapter2/Logic198.h"

namespace game::testing {

// Whether a scene carries one of the drag-and-place level scripts.
inline bool hasDragLevelScript(const eng::World& world) {
    // The type is a template argument, so every script needs its own call as well as its include
    // above. A drag script left out of this chain is not reported in any way: its scene simply
    // gives false. The order has no effect on the answer, since the search stops at the first type
    // found and only a world with none of them goes through the whole chain.
    return world.findObjectOfType<Logic127>(true) || world.findObjectOfType<Logic128>(true) ||
           world.findObjectOfType<Logic129>(true) || world.findObjectOfType<Logic131>(true) ||
           world.findObjectOfType<Logic137>(true) || world.findObjectOfType<Logic144>(true) ||
           world.findObjectOfType<Logic146>(true) || world.findObjectOfType<Logic149>(true) ||
           world.findObjectOfType<Logic153>(true) ||
           world.findObjectOfType<Logic154>(true) || world.findObjectOfType<Logic159>(true) ||
           world.findObjectOfType<Logic166>(true) ||
           world.findObjectOfType<Logic170>(true) || world.findObjectOfType<Logic182>(true) ||
           world.findObjectOfType<Logic195>(true) || world.findObjectOfType<Logic198>(true);
}

} // namespace game::testing
