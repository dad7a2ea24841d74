#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 168: a shake of the phone turns the monkey sick; a finger on the sick monkey
// wins a second later. The healthy monkey takes no notice of fingers.
class Logic168 : public eng::Behaviour {
public:
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Monkey;
    eng::Ref<eng::GameObject> MonkeySick;

    void Update() override;

private:
    eng::Routine winSoon();
};

} // namespace game
