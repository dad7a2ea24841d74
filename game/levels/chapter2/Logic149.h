#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 149: the exclamation mark of a text dragged onto the clock face becomes its
// missing hand: the mark goes, the minute hand and the message show, and the clock
// starts; the level is won two seconds later. The clock ticks once a second.
class Logic149 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10.368653f;
    // The clock face, in the mark's anchored position (pixels from its anchor).
    static constexpr float kFaceHalfWidth = 276;
    static constexpr float kFaceTop = -878;
    static constexpr float kFaceBottom = -1500;

    eng::Ref<eng::GameObject> ExcMrk;
    eng::Ref<eng::GameObject> MinuteHand, HourHand, SecondHand, Message;
    bool isMoving = false;
    bool clockStart = false;
    float timer = 0;

    void Update() override;

    bool onTheFace() const;

private:
    void letGo();
    void tick();

    bool successDue_ = false;
};

} // namespace game
