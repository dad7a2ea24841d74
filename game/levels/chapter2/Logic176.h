#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
} // namespace eng

namespace game {

// Level 176: three counters that only count up; the red one jumps over 4 and 7. The
// check wants red 12, green 3 and blue 5 on the counters.
class Logic176 : public eng::Behaviour {
public:
    eng::Ref<eng::Text> Red;
    eng::Ref<eng::Text> Green;
    eng::Ref<eng::Text> Blue;
    int countG = 0;
    int countB = 0;
    int countR = 0;
    eng::Ref<eng::Text> text;

    void RedButton();
    void GreenButton();
    void BlueButton();
    void Check();
};

} // namespace game
