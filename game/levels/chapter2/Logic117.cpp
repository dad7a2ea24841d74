/*
 * Reduces the phone's acceleration to one lean angle each frame and drives the glass, the pouring
 * and the spilling from it. Pouring time adds up over several tilts until the flower blooms, but a
 * spill sets it back to zero. After the bloom neither counts any more.
 */
#include "game/levels/chapter2/Logic117.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/LevelObjects.h"

#include <algorithm>
#include <cmath>

namespace game {

float Logic117::lean() {
    const eng::Vec3 g = eng::Input::acceleration();
    if (std::fabs(g.x) + std::fabs(g.y) < 0.2f) return 0;  // lying flat: no side is down
    // Held upright, x is 0 and y is -1, which gives 0 degrees; with the right side down, x is 1
    // and y is 0, which gives 90.
    return std::atan2(g.x, -g.y) * 180.f / 3.14159265f;
}

void Logic117::Start() {
    LevelObjects::show(Stream, false);
    LevelObjects::show(Spill, false);
    LevelObjects::show(Puddle, false);
    LevelObjects::show(Wilted, true);
    LevelObjects::show(Bloom, false);
}

void Logic117::Update() {
    const float angle = lean();
    // The limit is for the drawing only: at 150 degrees the glass is shown at 110, while the
    // checks below use 150.
    if (Glass) Glass->transform().setLocalEulerAngles({0, 0, -std::clamp(angle, -kMaxLean, kMaxLean)});
    const bool pouring = !empty_ && !bloomed_ && angle > kPourAngle;
    LevelObjects::show(Stream, pouring || (bloomed_ && angle > kPourAngle));
    if (pouring) pour();
    if (!empty_ && !bloomed_ && angle < -kPourAngle) spill();
    // Refilling waits for less than 15 degrees, so shaking around the 45 degree mark cannot spill
    // twice. The puddle stays.
    if (std::fabs(angle) < kUprightAngle) {
        LevelObjects::show(Spill, false);
        if (empty_ && !bloomed_) {
            empty_ = false;
            LevelObjects::show(Water, true);
        }
    }
}

void Logic117::pour() {
    poured_ += eng::Time::delta();
    if (poured_ < kBloomAfter) return;
    bloomed_ = true;
    LevelObjects::show(Water, false);
    LevelObjects::show(Wilted, false);
    LevelObjects::show(Bloom, true);
    StartRoutine(LevelObjects::succeedAfter(kWinDelay));
}

void Logic117::spill() {
    // Keeps Update() from calling this again in the next frame, so one tilt costs one try.
    empty_ = true;
    poured_ = 0;
    LevelObjects::show(Water, false);
    LevelObjects::show(Spill, true);
    LevelObjects::show(Puddle, true);
    FrameSignals::failure();
}

ENGINE_REGISTER(Logic117, eng::Behaviour) {
    type.field("Glass", &Logic117::Glass);
    type.field("Water", &Logic117::Water);
    type.field("Stream", &Logic117::Stream);
    type.field("Spill", &Logic117::Spill);
    type.field("Puddle", &Logic117::Puddle);
    type.field("Wilted", &Logic117::Wilted);
    type.field("Bloom", &Logic117::Bloom);
}

} // namespace game
