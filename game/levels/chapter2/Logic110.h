#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 110: three apples on a table, and "you take away two". Every apple can be
// carried about (into the basket, say); the pressed answer's label turns green or red,
// and the right one wins a second later.
class Logic110 : public eng::Behaviour {
public:
    static constexpr float kWinDelay = 1.f;

    eng::Color green;
    eng::Color red;

    // What the finger may carry: the apples, whatever their number.
    static bool carriable(std::string_view name);

    void Update() override;
    void OnRightAnswer();
    void OnWrongAnswer();
    void Win();

private:
    eng::Ref<eng::GameObject> carried;
};

} // namespace game
