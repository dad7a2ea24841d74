/*
 * Runs a round of answers against a shrinking time bar. Play uncovers the text and starts the
 * clock; Update turns timer into the bar's width and reads that width back to choose between the
 * win and time running out. The answer handlers only count, colour and charge for mistakes, so a
 * full count becomes a win in Update, and only while some bar is left.
 */
#include "game/levels/chapter2/Logic114.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PartialFailure.h"
#include "game/levels/chapter2/PressedButton.h"

#include <algorithm>

namespace game {
namespace {

const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kRed{1, 0, 0, 1};

} // namespace

// The text stands still under the cover until the start button is pressed.
void Logic114::Start() {
    if (!anim) return;
    anim->Play("Text", 0, 0.f);
    // Speed 0 holds the animation on the first frame that Play just selected.
    anim->speed = 0;
}

void Logic114::Play(eng::GameObject* cover) {
    if (anim) {
        anim->speed = 1;
        // Starts from the beginning again, now at normal speed.
        anim->Play("Text", 0, 0.f);
    }
    if (cover) cover->setActive(false);
    isStart = true;
}

void Logic114::Update() {
    if (!isStart || FrameSignals::solved()) return;
    timer += eng::Time::delta();
    // Until the grace time is over the bar keeps its size, though timer is already running.
    if (timer > kGraceSeconds) isComp = true;
    // Without the bar there is no width to judge by, so neither the win nor the time-up can
    // follow.
    if (!image) return;
    // The bar is drawn no narrower than nothing; run out, it reads 0.
    if (isComp && !hasPassed) image->rectTransform().setSize({std::max(0.f, barWidthAt(timer)), kBarHeight});
    const float width = image->rectTransform().size().x;
    if (counter == kRightAnswers && width > 0 && !hasPassed) {
        // Besides keeping the win to a single call, this freezes the bar, so it cannot run out in
        // the second before Win.
        hasPassed = true;
        Invoke("Win", 1.f);
    }
    if (width <= 0 && !timeUpShown_) {
        // The width stays at 0 from here on, so without this flag a heart would go every frame.
        timeUpShown_ = true;
        PartialFailure::heartAndOverlay();
    }
}

void Logic114::O(eng::Button* button) {
    ++counter;
    // A disabled button cannot be pressed again, so one right answer is not counted twice.
    PressedButton::disable(button);
    PressedButton::colourImageOf(button, kGreen);
}

// A wrong answer costs a heart with the sound and the buzz, but no overlay.
void Logic114::Q() {
    // Neither the count nor the clock changes, so the round goes on.
    PartialFailure::heartSoundAndBuzz();
    PressedButton::colourImage(kRed);
}

void Logic114::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic114, eng::Behaviour) {
    type.field("anim", &Logic114::anim);
    type.field("image", &Logic114::image);
    type.field("counter", &Logic114::counter);
    type.field("timer", &Logic114::timer);
    type.field("isComp", &Logic114::isComp);
    type.field("isStart", &Logic114::isStart);
    type.field("hasPassed", &Logic114::hasPassed);
    type.op("Play", &Logic114::Play);
    type.op("O", &Logic114::O);
    type.op("Q", &Logic114::Q);
    type.op("Win", &Logic114::Win);
}

} // namespace game
