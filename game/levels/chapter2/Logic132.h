#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 132: the boat grows while two fingers spread on the screen and shrinks while
// they close; big enough, it wins.
class Logic132 : public eng::Behaviour {
public:
    static constexpr float kSmallest = 0.05f;
    static constexpr float kBigEnough = 0.73f;

    eng::Ref<eng::GameObject> LevelChangeImage;
    eng::Ref<eng::GameObject> Boat;
    float BoatScaleSpeed = 0;

    void Update() override;

private:
    void pinch();

    eng::Vec2 position1;
    eng::Vec2 position2;
};

} // namespace game
