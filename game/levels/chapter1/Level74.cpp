/*
 * Runs in three stages. Update waits for the egg to be above the basket, then hands the dragging
 * over from those two to the ice. Drag events of the ice then use up the rubbing time in
 * RubbingIce, and when it runs out PutEggInBasket starts the drop, which Update carries out frame
 * by frame. `won` ends the first two stages and `move` begins the last.
 */
#include "game/levels/chapter1/Level74.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/toolkit/Dragger.h"

#include <cmath>

namespace game {

void Level74::Start() {
    Level::Start();
    if (!eggRect || !basketRect || !ice || !iceImg)
        eng::Log::error("Level74: the egg, the basket, the ice's Dragger and the ice's image must all be set.");
}

void Level74::Update() {
    if (!eggRect || !basketRect) return;
    // Runs again each frame while the egg stays there, which only sets the same enabled states
    // again.
    if (!won && eggAboveBasket()) freeTheIce();
    if (move) dropTheEgg();
}

bool Level74::eggAboveBasket() const {
    const eng::Vec3 egg = eggRect->position();
    const eng::Vec3 basket = basketRect->position();
    // With the basket at x 300, y 100, the egg must be between x 280 and 320 and higher than y
    // 300.
    return std::fabs(egg.x - basket.x) <= kAboveSlack && egg.y - basket.y > kAboveHeight;
}

void Level74::freeTheIce() {
    if (ice) ice->setEnabled(true);
    // Both rectangles are dereferenced here; Update has checked them.
    for (eng::RectTransform* held : {eggRect.get(), basketRect.get()})
        if (auto* dragger = held->gameObject().getComponent<Dragger>()) dragger->setEnabled(false);
}

void Level74::dropTheEgg() {
    const float t = eng::Time::delta() * speed;
    // Each frame covers a share of the remaining gap, so the egg slows as it nears. At speed 20
    // and 60 frames a second the share is a third: a gap of 900 becomes 600, then 400.
    eggRect->setPosition(eng::Vec3::lerp(eggRect->position(), basketRect->position(), t));
}

void Level74::RubbingIce() {
    if (won || !ice || ice->deltaMag <= kRubSpeed) return;
    // Each quick drag event takes off one frame's time; slower ones take nothing, and pauses do
    // not restore any.
    rubbingTime -= eng::Time::delta();
    // With the default values the ice loses 2 * 0.3 = 0.6 of its alpha over the whole rubbing, so
    // ice that began opaque is still faintly visible at 0.4.
    if (iceImg) iceImg->SetAlpha(iceImg->color.a - eng::Time::delta() * fadeSpeed);
    if (rubbingTime <= 0) PutEggInBasket();
}

void Level74::PutEggInBasket() {
    won = true;
    if (!basketRect) {
        eng::Log::error("Level74: the basket (basketRect) is not set.");
        return;
    }
    // The basket's front goes over the egg, so that the egg lands inside it.
    if (eng::Transform* front = basketRect->child(0)) front->setParent(basketRect->parent());
    if (ice) ice->setEnabled(false);
    // Update moves the egg from now on, while the win delay runs.
    move = true;
    WaitAndWin(kWinDelay);
}

ENGINE_REGISTER(Level74, Level) {
    type.field("eggRect", &Level74::eggRect);
    type.field("basketRect", &Level74::basketRect);
    type.field("iceAnim", &Level74::iceAnim);
    type.field("speed", &Level74::speed);
    type.field("ice", &Level74::ice);
    type.field("iceImg", &Level74::iceImg);
    type.field("rubbingTime", &Level74::rubbingTime);
    type.field("fadeSpeed", &Level74::fadeSpeed);
    type.opNoArg("RubbingIce", &Level74::RubbingIce);
    type.opNoArg("PutEggInBasket", &Level74::PutEggInBasket);
}

} // namespace game
