#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 195: three numbers dragged about. Once 75 lies between 98 and 41 in a tight
// row, the answer button shows in their middle; pressing it wins.
class Logic195 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kRowLength = 1.2f;  // the two gaps together, at most
    static constexpr float kOuterApart = 1;    // the outer two, at least

    eng::Ref<eng::GameObject> text98, text41, text75;
    eng::Ref<eng::GameObject> Button;
    eng::Ref<eng::GameObject> Box;
    bool isMoving = false;

    void Update() override;
    void Answer();

    // 75 stands between the other two in a tight row.
    bool inARow() const;
};

} // namespace game
