/*
 * Forwards each call to the current world's clock, or to a shared default clock when there is no
 * world.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

#include <algorithm>

namespace eng {
namespace {

FrameClock& clock() {
    static FrameClock none;
    World* w = World::currentOrNull();
    return w ? w->clock() : none;
}

} // namespace

// Inside a fixed step this gives the fixed step length, so the same game code works in both kinds
// of update.
float Time::delta() { return clock().inFixedStep ? clock().fixedDelta : clock().delta; }
float Time::unscaledDelta() { return clock().unscaledDelta; }
float Time::smoothDelta() { return clock().smoothDelta; }
float Time::fixedDelta() { return clock().fixedDelta; }
float Time::scale() { return clock().scale; }
// Negative scales become 0.
void Time::setScale(float scale) { clock().scale = std::max(0.f, scale); }
double Time::time() { return clock().time; }
double Time::unscaledTime() { return clock().unscaledTime; }
std::int64_t Time::frameCount() { return clock().frameCount; }

} // namespace eng
