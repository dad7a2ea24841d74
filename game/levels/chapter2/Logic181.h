#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 181, on the knife: as on level 180 the knife pops the balloons it cuts, but
// the three basketballs are too hard for it until two fingers pinch each one below a
// scale of 1.3 in some axis, or until the other two balls are gone.
class Logic181 : public eng::Behaviour {
public:
    static constexpr float kPopTime = 0.2f;
    static constexpr float kPinchStep = 0.01f;
    static constexpr float kSoftEnough = 1.3f;

    eng::Ref<eng::GameObject> Knife;
    int counter = 0;
    eng::Ref<eng::GameObject> Parent;
    eng::Vec2 position1, position2;
    eng::Ref<eng::GameObject> ball1, ball2, ball3;

    void Update() override;
    void OnMouseDrag() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void pinchBall();
    void softenBalls();
    eng::Routine popSoon(eng::Ref<eng::GameObject> balloon);
};

} // namespace game
