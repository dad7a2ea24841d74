#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 180, on the knife: the finger that went down on the knife drags it, and every
// balloon it cuts pops and is gone half a second later. No balloon left under `Parent`
// wins.
class Logic180 : public eng::Behaviour {
public:
    static constexpr float kPopTime = 0.5f;

    eng::Ref<eng::GameObject> Knife;
    int counter = 0;
    eng::Ref<eng::GameObject> Parent;
    eng::Vec2 position1, position2;

    void Update() override;
    void OnMouseDrag() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Routine popSoon(eng::Ref<eng::GameObject> balloon);
};

} // namespace game
