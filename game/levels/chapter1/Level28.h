#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"
#include "game/levels/chapter1/StoredVariant.h"

#include <vector>

namespace game {

// Five taps in the order of `correctAnswers` read from its end, one picture per step:
// a right tap puts the picture of step t away and shows that of step t - 1, the fifth
// wins, and a wrong one fails.
class Level28 : public Level {
public:
    static constexpr const char* kVariantKey = "CurrentModification28";

    std::vector<eng::Ref<eng::GameObject>> modifications;
    std::vector<int> correctAnswers;
    int total = 5;

    static int CurrentModification28();

    void OnSubmitAnswer(int i);
    void SaveNextModification();
};

} // namespace game
