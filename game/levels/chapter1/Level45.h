#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class Text;
}

namespace game {

// The answer is written somewhere on the screen: AssignTexts writes it into every text of
// `texts`, and the player types it in the HUD.
class Level45 : public Level {
public:
    std::vector<eng::Ref<eng::Text>> texts;

    void AssignTexts();
};

} // namespace game
