#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class Rigidbody2D;
} // namespace eng

namespace game {

// A rabbit the scene's buttons push left, right and up. When it falls off the bottom of
// its chapter-2 level, the level fails and starts again at once.
class RabbitMovement : public eng::Behaviour {
public:
    static constexpr float kFallenBelowY = -1;

    float movSpeed = 0;
    eng::Ref<eng::Rigidbody2D> Rabbit;
    eng::Ref<eng::Animator> Anim;

    void Update() override;
    void OnLeft();
    void OnRight();
    void OnJump();

private:
    void push(float x, float y);
    void run();

    bool fell = false;
};

} // namespace game
