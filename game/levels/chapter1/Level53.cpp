/*
 * Stretches the board with each zoom event and, at the check, picks one of two named tweens on the
 * arrow by the height reached. CheckToWin itself reports neither a win nor a failure.
 */
#include "game/levels/chapter1/Level53.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/toolkit/ZoomInZoomOut.h"

namespace game {

void Level53::ScaleBoard() {
    if (!board || !zoomScript) return;
    // Scaled by frame time: 0.02 seconds, speed 10 and a modifier of 0.5 add 0.1, taking a height
    // of 1 to 1.1.
    const float stretch = eng::Time::delta() * ScaleUpSpeed * zoomScript->zoomModifier;
    // Only the height carries over; the other two scales are set to 1 each time.
    board->setLocalScale({1, board->localScale().y + stretch, 1});
}

bool Level53::tallEnough() const { return board && board->localScale().y >= reqScale; }

void Level53::CheckToWin() {
    if (!arrow || !board) {
        eng::Log::error("Level53: the arrow and the board must be set.");
        return;
    }
    auto* flight = arrow->gameObject().getComponent<eng::TweenAnimation>();
    if (!flight) {
        eng::Log::error("Level53: the arrow has no tween animation.");
        return;
    }
    // Both tweens sit on the same object, so the id decides which one plays.
    flight->RestartById(tallEnough() ? kWinTween : kFailTween);
}

ENGINE_REGISTER(Level53, Level) {
    type.field("arrow", &Level53::arrow);
    type.field("board", &Level53::board);
    type.field("reqScale", &Level53::reqScale);
    type.field("ScaleUpSpeed", &Level53::ScaleUpSpeed);
    type.field("zoomScript", &Level53::zoomScript);
    type.opNoArg("ScaleBoard", &Level53::ScaleBoard);
    type.opNoArg("CheckToWin", &Level53::CheckToWin);
}

} // namespace game
