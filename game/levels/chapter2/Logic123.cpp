/*
 * Fills the hole by pouring time: Update() moves the bottle, asks pouring() whether it stands
 * right, raises level_ and has showLevel() place the water and the ball. The level never falls, so
 * interrupted pours add up, and won_ ends the filling.
 */
#include "game/levels/chapter2/Logic123.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/levels/chapter2/LevelObjects.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>

namespace game {

void Logic123::Start() {
    LevelObjects::show(Stream, false);
    showLevel();
}

void Logic123::Update() {
    if (eng::Input::pointerPressed()) held_ = PointerPick::underPointer().objectNamed("Bottle");
    if (eng::Input::pointerHeld() && held_ && Bottle) DragDepth::drag(*Bottle, kDepth);
    if (eng::Input::pointerReleased()) held_ = false;
    // Asked after the drag, so it judges where the bottle stands in this frame.
    const bool pours = pouring();
    LevelObjects::show(Stream, pours);
    if (!pours || won_) return;
    // Half a second of pouring adds 0.25. The cap makes a full hole exactly 1, which the test
    // below relies on.
    level_ = std::min(1.f, level_ + eng::Time::delta() / kFillTime);
    showLevel();
    if (level_ < 1) return;
    won_ = true;
    StartRoutine(LevelObjects::succeedAfter(kWinDelay));
}

// The bottle pours while the finger holds it just over the hole's mouth.
bool Logic123::pouring() const {
    if (!held_ || !Bottle || !Mouth) return false;
    const eng::Vec3 bottle = Bottle->transform().position();
    const eng::Vec3 mouth = Mouth->transform().position();
    // Depth is ignored. Straight above the mouth, the bottle pours at heights between 0.3 and 1.5
    // over it.
    return eng::Vec2::distance({bottle.x, bottle.y}, {mouth.x, mouth.y + kAbove}) < kOver;
}

// The water fills the hole from its bottom up to the level; the ball floats on top.
void Logic123::showLevel() {
    if (!Mouth || !Bottom) return;
    const eng::Vec3 bottom = Bottom->transform().position();
    // With the bottom at -3, the mouth at 1 and a level of 0.25, the surface is at -2.
    const float surface = bottom.y + (Mouth->transform().position().y - bottom.y) * level_;
    if (Water) {
        eng::Transform& water = Water->transform();
        // The centre lies halfway up the water and the height is stretched to match, so the lower
        // edge stays on the bottom for a picture one unit high. The small minimum keeps the scale
        // above zero when the hole is empty.
        water.setPosition({bottom.x, (bottom.y + surface) / 2, water.position().z});
        water.setLocalScale({1, std::max(surface - bottom.y, 0.001f), 1});
    }
    if (Ball) {
        eng::Transform& ball = Ball->transform();
        ball.setPosition({bottom.x, surface + 0.3f, ball.position().z});
    }
}

ENGINE_REGISTER(Logic123, eng::Behaviour) {
    type.field("Bottle", &Logic123::Bottle);
    type.field("Mouth", &Logic123::Mouth);
    type.field("Bottom", &Logic123::Bottom);
    type.field("Water", &Logic123::Water);
    type.field("Ball", &Logic123::Ball);
    type.field("Stream", &Logic123::Stream);
}

} // namespace game
