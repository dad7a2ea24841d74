/*
 * Recomputes the answer every frame from the bar's height, so it follows each move; a bar exactly
 * on minY or maxY counts as outside.
 */
#include "game/levels/chapter1/Level71.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"

namespace game {

void Level71::Update() {
    if (!bar) return;
    const float y = bar->anchoredPosition.y;
    correctAnswer = minY < y && y < maxY ? 10 : 20;
}

ENGINE_REGISTER(Level71, Level) {
    type.field("bar", &Level71::bar);
    type.field("minY", &Level71::minY);
    type.field("maxY", &Level71::maxY);
}

} // namespace game
