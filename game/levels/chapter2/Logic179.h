#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Scrollbar;
} // namespace eng

namespace game {

// Six true-or-false answers given in their order (true, false, false, true, true,
// false), over screens that the next-screen button scrolls on to the last one.
class Logic179 : public eng::Behaviour {
public:
    static constexpr int kPresses = 6;
    static constexpr float kScrollPerSecond = 0.5f;

    eng::Ref<eng::GameObject> Parent;
    eng::Ref<eng::Scrollbar> scrollbar;
    int counter = 0;
    bool nextScreen = false;

    void True();
    void False();
    void NextScreen();
    void FixedUpdate() override;
};

} // namespace game
