#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 159: a tap on the switch hides it and wins at once. Anything else the finger
// grabs stays where it is and only wobbles, by at most a degree either way, as the
// finger moves across the screen.
class Logic159 : public eng::Behaviour {
public:
    static constexpr float kWobble = 40;     // degrees per unit of the finger's slant
    static constexpr float kMostTilt = 1;    // degrees

    bool isMoving = false;
    eng::Ref<eng::GameObject> Box;

    void Update() override;

    // The tilt, in degrees, of a grabbed thing for the finger at that screen point.
    static float tiltFor(eng::Vec2 screen);
};

} // namespace game
