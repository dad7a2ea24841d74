#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
} // namespace eng

namespace game {

// Level 144: four switches that flip when tapped and light three lamps in muddled
// ways, and a big bulb that follows the finger until it is pulled far enough to a
// side; then it slides out of the picture by itself. The bulb out and the switch
// named "Switch" on win a second later, in either order.
class Logic144 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10.368653f;
    static constexpr float kOutFrom = 2.3f;
    static constexpr float kOutTo = 5;

    eng::Ref<eng::Toggle> bulb1, bulb2, bulb3;
    eng::Ref<eng::GameObject> Bulb;
    bool isON = false, isON1 = false, isON2 = false, isON3 = false;

    void Update() override;

    bool bulbDropped() const { return isBulbDropped; }

private:
    void flip(eng::GameObject& switchObject, const std::string& name);

    bool isMoving = false;
    bool isBulbDropped = false;
    bool successDue_ = false;
};

} // namespace game
