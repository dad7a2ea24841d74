#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 127: the sun is dragged off the screen and night falls; the sleeper wakes.
// Once it is pulled past a side it slides away by itself.
class Logic127 : public eng::Behaviour {
public:
    static constexpr float kRightEdge = 2.21f;
    static constexpr float kLeftEdge = -2.25f;
    static constexpr float kDepth = 10;

    eng::Ref<eng::GameObject> Sleep, Awake, Sun, Night;
    eng::Ref<eng::GameObject> LevelChangeImage;

    void Start() override;
    void Update() override;

private:
    void fallNight();

    bool isMoving = false;
    bool nightFallen_ = false;
};

} // namespace game
