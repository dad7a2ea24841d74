#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Asks the player to turn the phone while it is not held in landscape.
class ForceLandscape : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> forcePanel;

    void Update() override;
};

} // namespace game
