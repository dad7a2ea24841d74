#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/levels/chapter2/OwnColliderDrag.h"

namespace game {

// Level 137: the script's object is dragged by the finger; once `carrot` comes within
// `minDist` of `place` it sits there and the level is won.
class Logic137 : public eng::Behaviour {
public:
    static constexpr float kDepth = 9.8f;

    eng::Ref<eng::GameObject> place;
    eng::Ref<eng::GameObject> carrot;
    float minDist = 0;

    void Update() override;

private:
    OwnColliderDrag drag_;
};

} // namespace game
