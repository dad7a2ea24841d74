#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 170: apples (tagged "Player") dragged into a basket, and a number (tagged
// "Number") that a sideways swipe turns by up to half a turn. Six apples near the
// basket and the number turned past 175 degrees win once the finger is lifted.
class Logic170 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr int kApples = 6;
    static constexpr float kTurned = 175;
    static constexpr float kBasketReach = 2;

    int counter = 0;
    eng::Ref<eng::GameObject> Parent;
    eng::Ref<eng::GameObject> Basket;
    eng::Ref<eng::GameObject> Apple;
    eng::Ref<eng::GameObject> text;
    bool isMoving = false;
    bool isTilt = false;
    bool isRotating = false;
    float rot = 0;

    void Update() override;

private:
    void pick();
    void turnNumber();
    int applesInBasket() const;
};

} // namespace game
