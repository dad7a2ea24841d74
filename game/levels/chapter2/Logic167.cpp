/*
 * Runs the clock digit, the deadline and the win from a single timer. Taps are counted before the
 * deadline is judged, so one made in the deadline's own frame still counts. Once the level is
 * reported solved, nothing more is judged.
 */
#include "game/levels/chapter2/Logic167.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <cmath>
#include <string>

namespace game {
namespace {

// Three seconds leave no time to read the hint: the countdown waits while it is open.
bool hintOpen() {
    // Without a frame or a hint panel the hint counts as closed, and the countdown runs.
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    return frame && frame->HintPanel && frame->HintPanel->activeInHierarchy();
}

} // namespace

void Logic167::Update() {
    if (!hintOpen()) timer += eng::Time::delta();
    // The limit keeps the digit from going below 0.
    if (timer < kCountdown) showCountdown();
    countTaps();
    if (count == kTaps) {
        if (Timer) Timer->setActive(false);
        if (TimerBreak) TimerBreak->setActive(true);
    }
    if (FrameSignals::solved()) return;
    // Three taps in time rule this out for good, as count never falls; the timer then runs on to
    // the win mark.
    if (timer > kCountdown && count < kTaps) {
        FrameSignals::failure();
        world().loadScene(world().activeSceneIndex());
    }
    if (count >= kTaps && timer > kWinAt) FrameSignals::success();
}

// The clock's last character is the digit that counts 3, 2, 1, 0.
void Logic167::showCountdown() {
    if (!Clock) return;
    std::string& shown = Clock->text;
    if (!shown.empty()) shown.pop_back();
    // At timer 0.5 this gives 4 - 1 - 0 = 3, and at 3.2 it gives 0. The digit 0 also lasts a
    // second, so four digits fill the countdown. Just one character was removed, which fits
    // because the result is a single digit.
    shown += std::to_string(static_cast<int>(kCountdown) - 1 - static_cast<int>(std::floor(timer)));
}

void Logic167::countTaps() {
    if (!eng::Input::pointerPressed()) return;
    eng::GameObject* picked = PointerPick::underPointer().object.get();
    if (picked && picked->name() == "Timer") ++count;
}

ENGINE_REGISTER(Logic167, eng::Behaviour) {
    type.field("Clock", &Logic167::Clock);
    type.field("Timer", &Logic167::Timer);
    type.field("TimerBreak", &Logic167::TimerBreak);
    type.field("timer", &Logic167::timer);
    type.field("count", &Logic167::count);
}

} // namespace game
