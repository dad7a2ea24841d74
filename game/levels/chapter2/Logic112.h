#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <string_view>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 112: a ball at the bottom of a narrow glass tube fixed to the ground. No finger
// and no tool reaches it; the jug held over the tube's mouth pours water in, the ball
// floats up on it and, with the tube full, jumps out: won a second later. The hammer
// brought onto the tube breaks the glass, and that costs a heart.
class Logic112 : public eng::Behaviour {
public:
    static constexpr float kFillSeconds = 2.5f;  // of pouring, from empty to full
    static constexpr float kWinDelay = 1;
    static constexpr float kPourReach = 0.6f;     // sideways from the mouth
    static constexpr float kPourHeight = 1.8f;    // above the mouth
    static constexpr float kHitReach = 0.35f;     // of the hammer around the glass

    eng::Ref<eng::GameObject> Jug;
    eng::Ref<eng::GameObject> Hammer;
    eng::Ref<eng::GameObject> Stream;      // the water running from the jug
    eng::Ref<eng::GameObject> Tube;
    eng::Ref<eng::GameObject> BrokenTube;
    eng::Ref<eng::GameObject> Water;       // drawn as tall as the tube, squeezed to its level
    eng::Ref<eng::GameObject> Ball;
    eng::Vec2 mouth;                       // the middle of the tube's open top
    float tubeHeight = 1;
    float ballRadius = 0.2f;
    eng::Vec2 landing;                     // where the ball comes down once out
    float level = 0;                       // of the water, 0 empty to 1 full

    // The jug at that point pours into the tube with its mouth there.
    static bool pouringInto(eng::Vec2 jug, eng::Vec2 mouth);
    // The hammer at that point hits the glass of a tube with its mouth there.
    static bool hitting(eng::Vec2 hammer, eng::Vec2 mouth, float tubeHeight);
    static bool isTool(std::string_view name);

    void Start() override;
    void Update() override;
    void Win();

private:
    void carry();
    void fill(float seconds);
    void showLevel();

    eng::Ref<eng::GameObject> carried;
    eng::Vec3 home;
    bool out = false;
    bool broken = false;
};

} // namespace game
