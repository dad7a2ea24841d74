#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level 182's companion on the target: a collision with the gold marks `Active` on the
// level's Logic182.
class Logic182Sup : public eng::Behaviour {
public:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

} // namespace game
