#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 173, on the gift: the finger carries the gift, and let go while it touches the
// boy it makes him happy; a second later the gift is his and the level is won.
class Logic173 : public eng::Behaviour {
public:
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Happy;
    eng::Ref<eng::GameObject> Sad;
    eng::Ref<eng::GameObject> Gift;
    bool isMoving = false;

    void Update() override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

private:
    eng::Routine giveSoon();

    // A finger lifted in a frame without a physics step still counts at the next step.
    bool releaseUnseen_ = false;
    bool given_ = false;
};

} // namespace game
