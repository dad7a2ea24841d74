#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Rigidbody2D;
} // namespace eng

namespace game {

// Level 157, on the torch: the finger carries the torch upright, and let go it falls
// and may tumble. What it touches catches fire; only the thing tagged "Everything"
// wins, a second after it burns.
class Logic157 : public eng::Behaviour {
public:
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Torch;
    eng::Ref<eng::GameObject> Fire;
    eng::Ref<eng::GameObject> Fire1;
    eng::Ref<eng::GameObject> Fire2;
    bool isMoving = false;

    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Rigidbody2D* torchBody() const;
    void takeTorch(eng::GameObject& torch);
    eng::Routine winSoon();
};

} // namespace game
