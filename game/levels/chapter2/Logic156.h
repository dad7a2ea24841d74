#pragma once
#include "engine/core/Ref.h"
#include "game/levels/chapter2/KeypadLogic.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 156: a keypad of four digits, and a rock the finger can push aside.
class Logic156 : public KeypadLogic {
public:
    static constexpr std::size_t kCap = 4;
    static constexpr float kRockDepth = 10.368653f;

    bool isMoving = false;
    eng::Ref<eng::GameObject> Rock;

    Logic156() : KeypadLogic(kCap) {}

    void Update() override;
    void Check();

private:
    void moveRock();
};

} // namespace game
