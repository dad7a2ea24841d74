#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class Text;
}

namespace game {

// Twenty presses of the right button. After the fourteenth the count gives way to a
// smile and the buttons change places; any other button fails the level.
class Level96 : public Level {
public:
    static constexpr int kPressesToWin = 20;
    static constexpr int kLastCountShown = 14;

    eng::Ref<eng::Text> CounterText;
    eng::Ref<eng::GameObject> red1, re2, green;

    // 0 from the button to press, any other number from the others.
    void Clicked(int i);

    int presses() const { return counter; }

private:
    int counter = 0;
};

} // namespace game
