#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace game {

// Level 174: a counter that must read exactly 9, and any object grabbed at least once,
// in either order. A counter past 99 falls back to 99 at the next touch.
class Logic174 : public eng::Behaviour {
public:
    static constexpr int kWanted = 9;
    static constexpr int kMostShown = 99;
    static constexpr float kDragDepth = 709.783f;
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::Text> text;
    int counter = 0;
    bool isMoving = false;
    bool remove = false;
    eng::Ref<eng::GameObject> Box;

    void Update() override;
    void Press();
    void Win();

private:
    void grab();
};

} // namespace game
