#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 146: a window that the finger slides sideways between two stops, and a close
// button. Pressed, the button wins two seconds later; whether the window was slid
// shut decides which of the four objects stay in the picture.
class Logic146 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10.368653f;
    static constexpr float kRailY = 0.258f;
    static constexpr float kShut = -0.95f;
    static constexpr float kLeftStop = -0.97f;
    static constexpr float kRightStop = 0.921f;

    eng::Ref<eng::GameObject> Window;
    eng::Ref<eng::GameObject> Obj1, Obj2, Obj3, Obj4;
    bool isMoving = false;
    bool isClosed = false;

    void Update() override;
    void Close();

private:
    void slide();
    void keepBetweenStops();
    eng::Routine finishClosing();
};

} // namespace game
