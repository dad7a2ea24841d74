#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 189: a next button slides the level's content over to its second screen, where
// the answer buttons turn green or red.
class Logic189 : public eng::Behaviour {
public:
    static constexpr eng::Vec3 kSecondScreen{-1608, 0, 0};
    // Units a frame, however long the frame.
    static constexpr float kSlideStep = 50;

    eng::Color green{0, 1, 0, 1};
    eng::Color red{1, 0, 0, 1};
    eng::Ref<eng::GameObject> Parent;
    eng::Ref<eng::GameObject> second;
    bool isMoving = false;

    void Update() override;
    void OnRight();
    void OnWrong();
    void OnNext();
};

} // namespace game
