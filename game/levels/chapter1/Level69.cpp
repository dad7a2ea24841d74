/*
 * Decides at the end of a drag whether that picture may be dragged again, from its contact with
 * the bar.
 */
#include "game/levels/chapter1/Level69.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/levels/chapter1/CornerTest.h"
#include "game/toolkit/Dragger.h"

namespace game {

void Level69::AssignMovePermission(Dragger* dragger) {
    if (!dragger) return;
    // The contact test needs UI rectangles; a plain transform casts to null and leaves the
    // permission as it was.
    auto* picture = dynamic_cast<eng::RectTransform*>(&dragger->transform());
    if (!picture || !bar) {
        eng::Log::error("Level69: the bar and the picture must both be UI elements.");
        return;
    }
    // Written both ways, so a picture clear of the bar gets its permission back.
    dragger->allowDrag = !CornerTest::touches(*picture, *bar);
}

ENGINE_REGISTER(Level69, Level) {
    type.field("bar", &Level69::bar);
    type.op("AssignMovePermission", &Level69::AssignMovePermission);
}

} // namespace game
