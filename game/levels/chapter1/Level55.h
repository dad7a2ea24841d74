#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <string>

namespace eng {
class InputField;
}

namespace game {

// A typed word: the expected one as written, or all in lower case, wins; anything else
// costs a try and empties the field, and fails once no try is left.
class Level55 : public Level {
public:
    eng::Ref<eng::InputField> inputField;
    std::string reqAnswer;

    void CheckToWin();
};

} // namespace game
