#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"
#include "game/levels/chapter1/StoredVariant.h"

#include <vector>

namespace eng {
class InputField;
}

namespace game {

// One of several picture puzzles, chosen by the stored variant, answered on the level's
// own digit keys. An answer strictly closer than `tolernace` to the variant's wins; any
// other fails the level and the next start shows the next variant.
class Level25 : public Level {
public:
    static constexpr const char* kVariantKey = "CurrentModification25";

    std::vector<eng::Ref<eng::GameObject>> modifications;
    std::vector<int> correctAnswers;
    int tolernace = 1;
    eng::Ref<eng::InputField> inputField;

    static int CurrentModification25();
    static void setCurrentModification25(int index);

    void Start() override;
    void OnClickDigitButton(int i);
    void OnBackSpace();
    void OnSubmitAnswer();
    void SaveNextModification();

private:
    StoredVariant variant() const;
    int answerOf(int index) const;
};

} // namespace game
