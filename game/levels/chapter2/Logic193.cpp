/*
 * Turns the hands of four clocks in steps and judges the player's answer. Update gathers frame
 * time until a tick is due, and tick turns the hands by the kSteps table. The answer handlers do
 * not touch the timer, so the clocks go on ticking during the delay before Win.
 */
#include "game/levels/chapter2/Logic193.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PressedButton.h"

namespace game {
namespace {

// Turns a hand about z by the negated step; an empty reference is skipped, so a clock may lack a
// hand.
void turn(const eng::Ref<eng::GameObject>& hand, float degrees) {
    if (hand) hand->transform().rotate({0, 0, -degrees});
}

} // namespace

// Ticks are at least a second apart: what time runs past the second is dropped.
void Logic193::Update() {
    timer += eng::Time::delta();
    if (timer > kTick) {
        // One tick at most per frame: a timer at 2.5 still gives a single tick and then restarts
        // from 0.
        tick();
        timer = 0;
    }
}

// The rows and columns here must keep the order of kSteps: clocks 1 to 4, then second, minute and
// hour hand. Clock 1's second hand turns 6 degrees a tick, a full circle in 60 ticks; clock 4's
// turns 3 and needs 120.
void Logic193::tick() {
    const std::array<std::array<const eng::Ref<eng::GameObject>*, 3>, 4> hands{{
        {&cs1, &cm1, &ch1}, {&cs2, &cm2, &ch2}, {&cs3, &cm3, &ch3}, {&cs4, &cm4, &ch4}}};
    for (std::size_t clock = 0; clock < hands.size(); ++clock)
        for (std::size_t hand = 0; hand < 3; ++hand) turn(*hands[clock][hand], kSteps[clock][hand]);
}

void Logic193::OnRight() {
    PressedButton::colourImage(green);
    Invoke("Win", kWinDelay);
}

void Logic193::OnWrong() {
    PressedButton::colourImage(red);
    FrameSignals::failure();
}

void Logic193::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic193, eng::Behaviour) {
    type.field("timer", &Logic193::timer);
    type.field("cs1", &Logic193::cs1);
    type.field("cm1", &Logic193::cm1);
    type.field("ch1", &Logic193::ch1);
    type.field("cs2", &Logic193::cs2);
    type.field("cm2", &Logic193::cm2);
    type.field("ch2", &Logic193::ch2);
    type.field("cs3", &Logic193::cs3);
    type.field("cm3", &Logic193::cm3);
    type.field("ch3", &Logic193::ch3);
    type.field("cs4", &Logic193::cs4);
    type.field("cm4", &Logic193::cm4);
    type.field("ch4", &Logic193::ch4);
    type.field("LevelChangeImage", &Logic193::LevelChangeImage);
    type.field("green", &Logic193::green);
    type.field("red", &Logic193::red);
    type.op("OnRight", &Logic193::OnRight);
    type.op("OnWrong", &Logic193::OnWrong);
    type.op("Win", &Logic193::Win);
}

} // namespace game
