/*
 * Turns the accelerometer reading into a tilt angle each frame, leans the bucket by it and tips
 * the bucket once one side has held long enough. Update feeds the angle through sideOf into the
 * leaning timer, and pour and standFull switch the scene objects between spilled and full. After a
 * pour the phone must come level before the timer runs again.
 */
#include "game/levels/chapter2/Logic108.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

float Logic108::tiltOf(eng::Vec3 acceleration) {
    // With almost no gravity in the screen plane the angle would be mere noise, so a phone lying
    // flat counts as upright.
    if (std::fabs(acceleration.x) < 1e-4f && std::fabs(acceleration.y) < 1e-4f) return 0;
    // For example, (0, -1) gives 0 degrees and (1, 0) gives 90.
    return std::atan2(acceleration.x, -acceleration.y) * 180 / std::numbers::pi_v<float>;
}

Logic108::Side Logic108::sideOf(float tilt) {
    const float size = std::fabs(tilt);
    // Both limits still pour: exactly 35 and exactly 135 degrees count as a side.
    if (size < kPourAngle || size > kUpsideDown) return Side::None;
    return tilt > 0 ? Side::Right : Side::Left;
}

void Logic108::Start() { standFull(); }

void Logic108::Update() {
    if (FrameSignals::solved()) return;
    const float tilt = tiltOf(eng::Input::acceleration());
    if (Bucket) {
        // A tilt of 80 is drawn as 60, but past 135 the bucket is drawn upright instead of at the
        // limit.
        const float lean = std::fabs(tilt) > kUpsideDown ? 0 : std::clamp(tilt, -kMostLean, kMostLean);
        Bucket->transform().setLocalEulerAngles({0, 0, -lean});
    }
    // The gap between 12 and 35 degrees keeps a hand wobbling around the pouring angle from
    // spilling again and again.
    if (empty) {
        if (std::fabs(tilt) < kLevelAngle) standFull();
        return;
    }
    const Side side = sideOf(tilt);
    // A change of side restarts the time at 0, and so does the first frame on a side, because
    // leaning still holds the previous one.
    leaningFor = side != Side::None && side == leaning ? leaningFor + eng::Time::delta() : 0;
    leaning = side;
    if (side != Side::None && leaningFor >= kHoldSeconds) pour(side);
}

void Logic108::pour(Side side) {
    empty = true;
    if (side == Side::Right) {
        show(WaterRight, true);
        show(Rose, false);
        show(Bloom, true);
        Invoke("Win", kWinDelay);
        return;
    }
    show(WaterLeft, true);
    show(Cat, false);
    show(WetCat, true);
    FrameSignals::failure();
}

void Logic108::standFull() {
    empty = false;
    leaning = Side::None;
    leaningFor = 0;
    show(WaterLeft, false);
    show(WaterRight, false);
    show(WetCat, false);
    show(Cat, true);
}

void Logic108::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic108, eng::Behaviour) {
    type.field("Bucket", &Logic108::Bucket);
    type.field("WaterLeft", &Logic108::WaterLeft);
    type.field("WaterRight", &Logic108::WaterRight);
    type.field("Rose", &Logic108::Rose);
    type.field("Bloom", &Logic108::Bloom);
    type.field("Cat", &Logic108::Cat);
    type.field("WetCat", &Logic108::WetCat);
    type.op("Win", &Logic108::Win);
}

} // namespace game
