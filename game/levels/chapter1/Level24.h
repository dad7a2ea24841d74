#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"
#include "game/levels/chapter1/StoredVariant.h"

#include <vector>

namespace game {

// Twelve numbered buttons tapped from 11 down to 0, one picture per step: each right tap
// puts the picture of step i away and shows that of step i - 1; the tap of 0 wins, a tap
// out of order fails.
class Level24 : public Level {
public:
    static constexpr const char* kVariantKey = "CurrentModification24";

    std::vector<eng::Ref<eng::GameObject>> modifications;
    std::vector<int> correctAnswers;
    int total = 12;

    static int CurrentModification24();

    void OnSubmitAnswer(int i);
    void SaveNextModification();
};

} // namespace game
