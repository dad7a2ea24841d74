#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Any three different buttons, in any order: each counts once and is switched off.
// Nothing here is ever wrong.
class Logic200 : public eng::Behaviour {
public:
    static constexpr int kPresses = 3;

    eng::Ref<eng::GameObject> LevelChangeImage;
    int Counter = 0;

    void OnCounter();
    void Update() override;
};

} // namespace game
