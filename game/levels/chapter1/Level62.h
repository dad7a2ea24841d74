#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace game {

// Tap every wrong item, in any order: each right tap takes one off the list, the empty
// list wins, and a tap on anything else (or on an item already found) fails. A second
// list of right items can follow once the wrong ones are found.
class Level62 : public Level {
public:
    std::vector<int> wrongOnes;
    std::vector<int> rightOnes;
    std::vector<eng::Ref<eng::GameObject>> texts;
    eng::Ref<eng::GameObject> txt1, txt2;

    void OnSubmitAnswer(int i);

    bool findingWrongOnes() const { return wrongs; }

private:
    void wrongOnesFound();

    bool wrongs = true;
};

} // namespace game
