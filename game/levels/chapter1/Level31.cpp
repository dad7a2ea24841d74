/*
 * Tests every frame whether two pictures stand side by side and sets the second one's button to
 * the result. The test also acts: its first success sets `won` and ends the dragging, and from
 * then on Update returns early, which leaves the button as it was last set.
 */
#include "game/levels/chapter1/Level31.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/levels/chapter1/PieceLock.h"

#include <cmath>

namespace game {

void Level31::Start() {
    Level::Start();
    if (image2) button = image2->gameObject().getComponent<eng::Button>();
    if (!image1 || !image2 || !button) eng::Log::error("Level31: two pictures are needed, the second with a button.");
}

void Level31::Update() {
    if (won || failed || !button) return;
    button->setInteractable(linedUp());
}

void Level31::PerformCheck() { linedUp(); }

void Level31::LevelFail() { failed = true; }

// Distances are judged on screen: the second picture's width is scaled as it is drawn.
bool Level31::linedUp() {
    if (!image1 || !image2) return false;
    const eng::Vec3 first = image1->position();
    const eng::Vec3 second = image2->position();
    const float apart = (second - first).xy().length();
    const float width = image2->rect().width * image2->lossyScale().x;
    // Both limits are strict. With a rect width of 100, a scale of 1.5 and a tolerance of 2, a
    // distance of 149 passes and 152 does not. The distance has no sign, so either side of the
    // second picture will do.
    if (std::abs(apart - width) >= tolerance || std::abs(first.y - second.y) >= tolerance) return false;
    won = true;
    PieceLock::stopDragging(*image1);
    PieceLock::stopDragging(*image2);
    return true;
}

ENGINE_REGISTER(Level31, Level) {
    type.field("image1", &Level31::image1);
    type.field("image2", &Level31::image2);
    type.field("tolerance", &Level31::tolerance);
    type.opNoArg("PerformCheck", &Level31::PerformCheck);
    type.opNoArg("LevelFail", &Level31::LevelFail);
}

} // namespace game
