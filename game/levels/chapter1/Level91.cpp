/*
 * Decides the outcome when the vase is released, then plays it out over the following frames.
 * SetLevelState stores the verdict in `win` and sets `move`; Update carries the vase towards its
 * spot while `move` is set and hands over to land, which acts on the stored verdict.
 * CheckToWin_Level93 is a separate path that shares only the `won` flag with the fall.
 */
#include "game/levels/chapter1/Level91.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/levels/chapter1/PieceLock.h"
#include "game/toolkit/Dragger.h"
#include "game/toolkit/Dropper.h"

#include <cmath>

namespace game {

namespace {
// Distance from the spot, in position units, below which the fall counts as finished.
constexpr float kLandingDistance = 2;
// The fail panel waits until the shards have flown, so the player sees the vase break.
constexpr float kShatterSeconds = 0.7f;
} // namespace

void Level91::SetLevelState() {
    if (!vase || !targetPosition) {
        eng::Log::error("Level91: the vase and its spot must both be set.");
        return;
    }
    // The verdict has to be taken here, since the fall itself brings the vase close to the spot.
    // Only height counts: with a limit of 2 and the spot at y 0, a release at y 1.5 wins and one
    // at y 5 fails, however far to the side.
    win = std::abs(vase->position().y - targetPosition->position().y) <= safeDictance;
    move = true;
    // A falling vase cannot be caught again.
    PieceLock::stopDragging(*vase);
}

void Level91::Update() {
    if (!move) return;
    const eng::Vec3 from = vase->position();
    const eng::Vec3 to = targetPosition->position();
    const eng::Vec3 way = to - from;
    const float left = way.length();
    const float step = moveSpeed * eng::Time::delta();
    // With speed 10 and a frame of 0.02 s the step is 0.2; with 5 left, the vase covers 0.04 of
    // the way. A step that would reach or pass the spot lands exactly on it, which also keeps a
    // zero distance out of the division.
    vase->setPosition(step >= left ? to : from + way * (step / left));
    if ((to - vase->position()).length() < kLandingDistance) {
        // Cleared before landing so that land runs once per fall.
        move = false;
        land();
    }
}

void Level91::land() {
    if (!win) {
        breakVase();
        WaitAndFail(kShatterSeconds);
        return;
    }
    if (won) return;
    won = true;
    WaitAndWin(1);
}

void Level91::breakVase() {
    vase->gameObject().setActive(false);
    for (auto& piece : pieces)
        if (piece) piece->setActive(true);
}

void Level91::CheckToWin_Level93() {
    if (won || !Dropper_Level93 || !Dragger_Level93) return;
    // Compares identity, so any other piece in the drop place, or none, leaves the level
    // undecided.
    if (Dropper_Level93->currentDrag.get() != Dragger_Level93.get()) return;
    won = true;
    if (GameManager* manager = GameManager::Instance()) manager->LevelClear();
}

ENGINE_REGISTER(Level91, Level) {
    type.field("safeDictance", &Level91::safeDictance);
    type.field("vase", &Level91::vase);
    type.field("targetPosition", &Level91::targetPosition);
    type.field("pieces", &Level91::pieces);
    type.field("moveSpeed", &Level91::moveSpeed);
    type.field("Dropper_Level93", &Level91::Dropper_Level93);
    type.field("Dragger_Level93", &Level91::Dragger_Level93);
    type.opNoArg("SetLevelState", &Level91::SetLevelState);
    type.opNoArg("CheckToWin_Level93", &Level91::CheckToWin_Level93);
}

} // namespace game
