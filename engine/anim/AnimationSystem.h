#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

// Moves animators, then tweens, on by the frame's scaled time, after LateUpdate and
// before the frame is drawn.
class AnimationSystem : public EngineSystem {
public:
    void afterLateUpdate(World& world) override;
    double secondsUntilWork(const World& world) const override;
};

} // namespace eng
