/*
 * Grows a ball while it is dragged, then settles the level at the press of go by the size reached.
 * The horizontal scale is the only record of that size: GrowBall raises it and bigEnough reads it.
 * The outcome is fixed at the press; the rolling and the falling pins only show it.
 */
#include "game/levels/chapter1/Level43.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/toolkit/Dragger.h"

#include <algorithm>

namespace game {

void Level43::OnClickGoButton() {
    if (!ball) {
        eng::Log::error("Level43: the ball must be set.");
        return;
    }
    // Hidden at once so that the button can't be pressed for a second roll.
    if (goBtn) goBtn->setActive(false);
    if (auto* roll = ball->gameObject().getComponent<eng::TweenAnimation>()) roll->Restart();
    won = bigEnough();
    // Integer division rounds down: of 5 pins a small ball knocks 2, the first two in the list.
    knockPins(won ? pins.size() : pins.size() / 2);
    if (won) WaitAndWin(kWinDelay);
    else WaitAndFail(kFailDelay);
}

void Level43::GrowBall() {
    if (!ball) return;
    auto* dragger = ball->gameObject().getComponent<Dragger>();
    // A ball that may no longer be dragged (bowled) rolls through no more snow.
    if (!dragger || !dragger->allowDrag) return;
    // With the default growth, a drag of 100 pixels takes a scale of 1 to 1.2. The cap also holds
    // for one very long drag.
    const float size = std::min(maxSize, ball->localScale().x + dragger->deltaMag * growthPerPixel);
    ball->setLocalScale({size, size, 1});
}

bool Level43::bigEnough() const { return ball && ball->localScale().x >= reqSize; }

void Level43::knockPins(std::size_t count) {
    for (std::size_t i = 0; i < count && i < pins.size(); ++i)
        if (pins[i]) pins[i]->Restart();
}

ENGINE_REGISTER(Level43, Level) {
    type.field("ball", &Level43::ball);
    type.field("reqSize", &Level43::reqSize);
    type.field("goBtn", &Level43::goBtn);
    type.field("pins", &Level43::pins);
    type.field("growthPerPixel", &Level43::growthPerPixel);
    type.field("maxSize", &Level43::maxSize);
    type.opNoArg("OnClickGoButton", &Level43::OnClickGoButton);
    type.opNoArg("GrowBall", &Level43::GrowBall);
}

} // namespace game
