#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace game {

// Level 119: a baby cries beside a chopped onion. The teddy, the bottle and the onion
// can be dragged; only the onion taken far enough away dries the tears, and the level
// is won a second later.
class Logic119 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kFarAway = 2.f;  // world units from where the onion lay
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Onion, Crying, Happy;

    void Start() override;
    void Update() override;

    bool calmed() const { return calmed_; }

private:
    void calm();

    eng::Ref<eng::GameObject> held_;
    eng::Vec3 onionStart_;
    bool calmed_ = false;
};

} // namespace game
