/*
 * Carries tools with the pointer and decides from their positions whether water runs or the glass
 * breaks. Update moves the tool first and then tests it; pouring raises level through fill, and
 * showLevel places the water and the ball from level. The geometry hangs on mouth and tubeHeight,
 * with the tube's bottom at mouth.y - tubeHeight. Either ending, broken or out, stops Update from
 * then on.
 */
#include "game/levels/chapter2/Logic112.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {
eng::Vec2 flat(const eng::GameObject& o) {
    const eng::Vec3 p = o.transform().position();
    return {p.x, p.y};
}
} // namespace

bool Logic112::pouringInto(eng::Vec2 jug, eng::Vec2 mouth) {
    // With the mouth at (0, 2), the jug pours from x -0.6 to 0.6 and y 2 to 3.8; below the rim it
    // pours nothing.
    return std::fabs(jug.x - mouth.x) <= kPourReach && jug.y >= mouth.y && jug.y <= mouth.y + kPourHeight;
}

bool Logic112::hitting(eng::Vec2 hammer, eng::Vec2 mouth, float tubeHeight) {
    // The sideways reach is doubled to 0.7. A tube of height 1 with its mouth at y 2 is hit from y
    // 0.65 to 2.35.
    return std::fabs(hammer.x - mouth.x) <= kHitReach * 2 && hammer.y <= mouth.y + kHitReach &&
           hammer.y >= mouth.y - tubeHeight - kHitReach;
}

bool Logic112::isTool(std::string_view name) {
    // Names must match exactly. The chopsticks and the magnet can be carried, but no test in
    // Update reacts to them.
    constexpr std::array<std::string_view, 4> tools{"Jug", "Hammer", "Chopsticks", "Magnet"};
    return std::find(tools.begin(), tools.end(), name) != tools.end();
}

void Logic112::Start() {
    if (Stream) Stream->setActive(false);
    if (BrokenTube) BrokenTube->setActive(false);
    showLevel();
}

void Logic112::Update() {
    if (FrameSignals::solved() || broken || out) return;
    // Must come before the tests: a release empties carried, so the stream stops in the same
    // frame.
    carry();
    const bool pouring = carried && carried.get() == Jug.get() && pouringInto(flat(*Jug), mouth);
    if (Stream) Stream->setActive(pouring);
    if (pouring) fill(eng::Time::delta());
    if (carried && carried.get() == Hammer.get() && hitting(flat(*Hammer), mouth, tubeHeight)) {
        broken = true;
        if (Tube) Tube->setActive(false);
        if (BrokenTube) BrokenTube->setActive(true);
        FrameSignals::failure();
    }
}

void Logic112::carry() {
    if (eng::Input::pointerPressed()) {
        const eng::Ref<eng::GameObject> picked = PointerPick::underPointer().object;
        if (picked && isTool(picked->name())) {
            carried = picked;
            // Taken before the first drag, while the tool still stands in its place.
            home = picked->transform().position();
        }
    }
    if (!carried) return;
    if (eng::Input::pointerHeld()) DragDepth::drag(*carried, DragDepth::kDefault);
    if (eng::Input::pointerReleased()) {  // every tool falls back to its place
        carried->transform().setPosition(home);
        carried = {};
    }
}

void Logic112::fill(float seconds) {
    // One second of pouring adds 0.4. The level does not sink between pours, so several short ones
    // add up, and the cap makes a full tube exactly 1 for the test below.
    level = std::min(1.f, level + seconds / kFillSeconds);
    showLevel();
    if (level < 1) return;
    out = true;
    // Update has already switched the stream on in this frame and will return early from now on,
    // so it must be hidden here.
    if (Stream) Stream->setActive(false);
    if (Ball) Ball->transform().setPosition({landing.x, landing.y, 0});
    Invoke("Win", kWinDelay);
}

void Logic112::showLevel() {
    const float bottom = mouth.y - tubeHeight;
    if (Water) {
        // Kept just above zero, because a scale of 0 would make the transform degenerate.
        Water->transform().setLocalScale({1, std::max(level, 0.001f), 1});
        const eng::Vec3 p = Water->transform().position();
        // The centre rises by half the water's height so that its foot stays on the bottom: with
        // the bottom at 1, height 1 and level 0.5 the centre is at 1.25.
        Water->transform().setPosition({p.x, bottom + tubeHeight * level / 2, p.z});
    }
    if (Ball && !out) {
        // Half under the water line, as a light ball floats; resting on the bottom while dry.
        const float afloat = std::max(bottom + ballRadius, bottom + tubeHeight * level);
        // The ball's top stays at or below the rim. With the bottom at 1, the mouth at 2 and
        // radius 0.2, it rests at 1.2 while dry, floats at 1.5 when half full and stops at 1.8.
        const float y = std::min(afloat, mouth.y - ballRadius);
        Ball->transform().setPosition({mouth.x, y, 0});
    }
}

void Logic112::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic112, eng::Behaviour) {
    type.field("Jug", &Logic112::Jug);
    type.field("Hammer", &Logic112::Hammer);
    type.field("Stream", &Logic112::Stream);
    type.field("Tube", &Logic112::Tube);
    type.field("BrokenTube", &Logic112::BrokenTube);
    type.field("Water", &Logic112::Water);
    type.field("Ball", &Logic112::Ball);
    type.field("mouth", &Logic112::mouth);
    type.field("tubeHeight", &Logic112::tubeHeight);
    type.field("ballRadius", &Logic112::ballRadius);
    type.field("landing", &Logic112::landing);
    type.field("level", &Logic112::level);
    type.op("Win", &Logic112::Win);
}

} // namespace game
