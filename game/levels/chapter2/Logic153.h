#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 153: a pull chord that only moves up and down. Pulled below the socket it
// catches there (`SocketActive`, `maskSprite` shows) and may rise only to just above
// it; once it is back above the socket's depth the level is won. Let go, the chord
// springs back up towards the highest height it may have.
class Logic153 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10.368653f;
    static constexpr float kRest = -1.336f;
    static constexpr float kSocket = -2.4f;
    static constexpr float kCaught = -2.3f;
    static constexpr float kSpringSpeed = 6;  // world units a second

    eng::Ref<eng::GameObject> Chord;
    eng::Ref<eng::GameObject> maskSprite;
    bool isMoving = false;
    bool SocketActive = false;
    float y = kRest;

    void Update() override;

private:
    void follow();
    void springBack();
};

} // namespace game
