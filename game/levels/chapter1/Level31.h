#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class Button;
class RectTransform;
} // namespace eng

namespace game {

// One picture laid beside another, one width of the second away and at its height:
// while they line up the button on the second picture wakes; once it has woken the
// pictures stay put and the button stays awake (the scene's button leads to the win).
class Level31 : public Level {
public:
    eng::Ref<eng::RectTransform> image1;
    eng::Ref<eng::RectTransform> image2;
    float tolerance = 2;

    void Start() override;
    void Update() override;
    // Runs the line-up test once.
    void PerformCheck();
    // Bound to the level's fail events: no more testing.
    void LevelFail();

private:
    bool linedUp();

    eng::Ref<eng::Button> button;
    bool failed = false;
    bool won = false;
};

} // namespace game
