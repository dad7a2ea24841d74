#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

// Level 198: anything the finger grabs follows it. Once M1 and M2 are more than 5 and
// M3 more than 50 away from `Parent`, the button shows; it wins when pressed.
class Logic198 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kNear = 5;
    static constexpr float kFar = 50;

    eng::Ref<eng::GameObject> Parent, M1, M2, M3;
    eng::Ref<eng::Button> button;
    bool isMoving = false;
    eng::Ref<eng::GameObject> Box;

    void Update() override;
    void Check();

    bool uncovered() const;
};

} // namespace game
