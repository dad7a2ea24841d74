/*
 * One keypad behaviour serves several levels through a separate Check method for each, while the
 * constructor hands the base keypad the same kCap of 4 every time.
 */
#pragma once
#include "game/levels/chapter2/KeypadLogic.h"

namespace game {

// The keypad of levels 102 (13), 103 (4), 134 (39), 160 (12), 161 (67) and 177 (9).
class Logic102 : public KeypadLogic {
public:
    static constexpr std::size_t kCap = 4;

    bool LevelClear = false;
    bool isHint = false;

    Logic102() : KeypadLogic(kCap) {}

    void Start() override;
    void Check();
    void Check103();
    void Check134();
    void Check160();
    void Check161();
    void Check177();
    // Flips the flag, so a second call turns it off again.
    void Hint() { isHint = !isHint; }

private:
    void judge(const char* code);
};

} // namespace game
