#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
} // namespace eng

namespace game {

// Level 151: the button counts only while the phone is held in the one attitude whose
// four quaternion components add up to about zero (upside down in portrait).
class Logic151 : public eng::Behaviour {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kWinDelay = 2.f;

    eng::Ref<eng::Text> text;

    void Start() override;
    void FixedUpdate() override;
    void Button();
    void Win();

private:
    bool isTilt = false;
};

} // namespace game
