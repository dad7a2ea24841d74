#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace game {

// Level 163: held upside down (a second after the level opens), the phone makes the
// bodies under `Parent` fall upward for good. The answer is set with plus and minus
// and checked: 16 wins a second later, any other number costs a heart.
class Logic163 : public eng::Behaviour {
public:
    static constexpr float kSettle = 1.f;
    static constexpr float kReach = 0.1f;
    static constexpr int kRightAnswer = 16;
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Parent;
    eng::Ref<eng::Text> answerText;
    int answer = 0;
    bool Play = false;

    void Start() override;
    void Update() override;
    void Plus();
    void Minus();
    void Check();

private:
    void showAnswer();
    eng::Routine armSoon();
    eng::Routine winSoon();
};

} // namespace game
