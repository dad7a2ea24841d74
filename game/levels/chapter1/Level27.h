#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"
#include "game/levels/chapter1/StoredVariant.h"

#include <string>
#include <vector>

namespace eng {
class Image;
class Text;
} // namespace eng

namespace game {

// One of several time texts, chosen by the stored variant, whose answer is typed in the
// HUD; the scene moves to the next variant (after a failure, say).
class Level27 : public Level {
public:
    static constexpr const char* kVariantKey = "CurrentModification27";

    int currentModification = 0;
    std::vector<eng::Ref<eng::Image>> modifications;  // one per variant: their count is the number of variants
    std::vector<std::string> timeStrings;
    std::vector<int> correctAnswers;
    eng::Ref<eng::Text> timeText;

    static int CurrentModification27();

    void Start() override;
    void SaveNextModification();

private:
    StoredVariant variant() const;
};

} // namespace game
