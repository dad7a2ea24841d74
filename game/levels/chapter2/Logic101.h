#pragma once
#include "game/levels/chapter2/KeypadLogic.h"

namespace game {

// The four-digit keypad of levels 101 (code 8113) and 140 (code 1024), with level 101's
// hint: the solution picture over a darkened grid.
class Logic101 : public KeypadLogic {
public:
    static constexpr std::size_t kCap = 4;

    eng::Ref<eng::GameObject> answer, grid, sign, questionM, LevelChangeScreen;
    bool LevelClear = false;
    bool isHint = false;

    Logic101() : KeypadLogic(kCap) {}

    void Start() override;
    void Check();
    void Check140();
    void Hint();

private:
    void judge(const char* code);
};

} // namespace game
