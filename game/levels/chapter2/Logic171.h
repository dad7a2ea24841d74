#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 171: a shake of the phone swaps the whole picture for the broken one; a tap on
// the object named "Building" wins a second later, wherever the scene puts it.
class Logic171 : public eng::Behaviour {
public:
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Still;
    eng::Ref<eng::GameObject> Broken;

    void Update() override;

private:
    eng::Routine winSoon();
};

} // namespace game
