#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/levels/chapter2/OwnColliderDrag.h"

namespace game {

// Level 128: a bird dragged by the finger does not walk after it: it stays until the
// finger is more than 3 away, then jumps there at once. The chicken's first jump
// shows the level's own picture of it and wins. One script on each bird.
class Logic128 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kJump = 3;

    eng::Ref<eng::GameObject> LevelChangeImage;

    void Update() override;

private:
    OwnColliderDrag drag_;
};

} // namespace game
