#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/levels/chapter2/OwnColliderDrag.h"

namespace game {

// Level 129: signs dragged by the finger that snap onto the place near it. Let go on
// the place, "Sign 2" wins and any other sign is a wrong try; let go elsewhere, nothing.
// One script on each sign.
class Logic129 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;

    eng::Ref<eng::GameObject> Placement;
    float minDist = 0;

    void Update() override;

    bool standsOnPlacement() const;

private:
    void follow();
    void letGo();

    OwnColliderDrag drag_;
};

} // namespace game
