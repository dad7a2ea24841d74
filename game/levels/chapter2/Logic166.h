#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
} // namespace eng

namespace game {

// Level 166: a bridge piece dragged into its gap while the animation runs. Three
// seconds after the start the animation plays; five seconds later the animator's
// "Press" (the piece lies in the gap) decides: success or a wrong try.
class Logic166 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10.368653f;
    static constexpr float kSnap = 0.5f;
    static constexpr float kBeforePlay = 3;
    static constexpr float kPlaying = 5;
    static constexpr float kTooLateX = -1;
    static constexpr eng::Vec3 kBack{1.66f, 0.09f, 0};

    eng::Ref<eng::GameObject> Place;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::GameObject> box;
    bool isMoving = false;

    void Start() override;
    void Update() override;

private:
    eng::Routine timedCheck();
};

} // namespace game
