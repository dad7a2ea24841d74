#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace game {

// Spins its object about the vertical axis at 100 degrees a second.
class Rotate : public eng::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 100;

    void Start() override;
    void Update() override;

    eng::Vec3 angles() const { return angle; }

private:
    eng::Vec3 angle;
};

} // namespace game
