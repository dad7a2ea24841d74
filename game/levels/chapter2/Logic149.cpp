/*
 * Drags the mark, tests its place on release, and from then on runs the clock from Update.
 * `clockStart` is the switch between the two stages: letGo() sets it and nothing here clears it.
 * Because tick() comes last in Update, the clock and the countdown to the win begin in the very
 * frame of the release.
 */
#include "game/levels/chapter2/Logic149.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"

#include <cmath>

namespace game {
namespace {

void turn(const eng::Ref<eng::GameObject>& hand, float degrees) {
    if (hand) hand->transform().rotate({0, 0, degrees});
}

} // namespace

void Logic149::Update() {
    if (eng::Input::pointerPressed() && PointerPick::underPointer().colliderNamed("Text (1)")) isMoving = true;
    // Once letGo() has hidden the mark, this activity test keeps it from being dragged again.
    if (isMoving && ExcMrk && ExcMrk->activeInHierarchy()) DragDepth::drag(*ExcMrk, kDepth);
    if (eng::Input::pointerReleased()) letGo();
    if (clockStart) tick();
}

// Needs a RectTransform, since the bounds are in anchored coordinates; a missing mark or a plain
// transform is never on the face. Heights are negative: (100, -1000) is inside, as 100 < 276 and
// -1000 lies between -1500 and -878.
bool Logic149::onTheFace() const {
    const auto* rect = ExcMrk ? dynamic_cast<const eng::RectTransform*>(&ExcMrk->transform()) : nullptr;
    if (!rect) return false;
    const eng::Vec2 p = rect->anchoredPosition;
    return std::fabs(p.x) < kFaceHalfWidth && p.y > kFaceBottom && p.y < kFaceTop;
}

void Logic149::letGo() {
    isMoving = false;
    if (!onTheFace()) return;
    LevelObjects::show(ExcMrk, false);
    LevelObjects::show(MinuteHand, true);
    LevelObjects::show(Message, true);
    clockStart = true;
}

void Logic149::tick() {
    // tick() runs in each frame once the clock has started, so the flag keeps the delayed win to a
    // single routine.
    if (!successDue_) {
        successDue_ = true;
        StartRoutine(LevelObjects::succeedAfter(2.f));
    }
    timer += eng::Time::delta();
    if (timer <= 1) return;
    turn(SecondHand, -6);
    turn(MinuteHand, -0.06f);
    turn(HourHand, -0.006f);
    // The excess is dropped, so a step takes slightly more than a second: with frames of 0.3 s the
    // hands move on the fourth frame, at 1.2.
    timer = 0;
}

ENGINE_REGISTER(Logic149, eng::Behaviour) {
    type.field("ExcMrk", &Logic149::ExcMrk);
    type.field("MinuteHand", &Logic149::MinuteHand);
    type.field("HourHand", &Logic149::HourHand);
    type.field("SecondHand", &Logic149::SecondHand);
    type.field("Message", &Logic149::Message);
    type.field("isMoving", &Logic149::isMoving);
    type.field("clockStart", &Logic149::clockStart);
    type.field("timer", &Logic149::timer);
}

} // namespace game
