/*
 * Runs animation once a frame and, during static initialisation, registers a factory for this
 * system under the name "animation".
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/World.h"

namespace eng {

void AnimationSystem::afterLateUpdate(World& world) {
    float seconds = world.clock().delta;
    Animator::stepAll(world, seconds);
    Tweens::step(world, seconds);
}

// One playing tween or one active animator in this world is enough to return 0.
double AnimationSystem::secondsUntilWork(const World& world) const {
    return Tweens::anyPlaying(world) || Animator::anyRunning(world) ? 0 : kNoWork;
}

namespace {
[[maybe_unused]] const bool registered = SystemRegistry::instance().add(
    "animation", system_priority::animation, [](Application&) { return std::make_unique<AnimationSystem>(); });
}

} // namespace eng
