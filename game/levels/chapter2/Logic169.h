#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 169: the turtle asleep on its back. A second after the level opens the phone is
// watched: turning it about its long side rocks the turtle a little, and turning it over
// screen down flips the turtle onto its feet, which wins a second later.
class Logic169 : public eng::Behaviour {
public:
    static constexpr float kSettle = 1;
    static constexpr float kWinDelay = 1;
    // Turned over, the attitude's z and w both come near zero.
    static constexpr float kTurnedOver = 0.1f;
    static constexpr float kRockRate = -0.3f;
    static constexpr float kMaxRock = 20;

    eng::Ref<eng::GameObject> TurtleSleep;
    bool Check = false;
    float rot = 0;

    void Start() override;
    void Update() override;

private:
    void flip();
    void rock();
    eng::Routine armSoon();
    eng::Routine winSoon();
};

} // namespace game
