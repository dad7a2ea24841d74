#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class Text;
} // namespace eng

namespace game {

// Level 182: the gold dragged onto its target and let go there sets "Placed" (also on
// the animator); the button then wins. The gold picked up again keeps "Placed" until
// it is let go away from the target.
class Logic182 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kReach = 0.8f;

    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::GameObject> Gold;
    eng::Ref<eng::GameObject> Target;
    bool isMoving = false;
    bool Placed = false;
    bool Active = false;

    static Logic182* instance();

    void Start() override;
    void Update() override;
    void Button();

private:
    void setPlaced(bool placed);

    static eng::Ref<Logic182> instance_;
};

} // namespace game
