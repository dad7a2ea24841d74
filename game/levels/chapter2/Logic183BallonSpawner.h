#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 183: ten balloons launched two seconds apart rise from below the picture and
// drift to the middle. A tap pops an ordinary one; a tap on the first red one costs a
// heart. Three seconds after the tenth launch the level ends: each ordinary balloon not
// popped costs a heart, and the overlay and the congratulations show (without the next
// button). The last template of `Ballon` is held back until the red one has flown.
class Logic183BallonSpawner : public eng::Behaviour {
public:
    static constexpr int kLaunches = 10;
    static constexpr float kInterval = 2;
    static constexpr float kEndDelay = 3;
    static constexpr float kPopTime = 0.25f;
    static constexpr float kStartY = -10;
    static constexpr float kRise = 10.f / 3;
    static constexpr float kSpread = 3;

    std::vector<std::string> Ballon;
    std::string RedBallon;
    float timer = 0;
    int count = 0;
    int counter = 0;
    int firstRedTime = 0;
    bool firstRed = false;

    void Start() override;
    void Update() override;

private:
    void launchDue();
    void launch(const std::string& templateName);
    void tap();
    eng::Routine popSoon(eng::Ref<eng::GameObject> balloon);
    eng::Routine endSoon();

    bool ending_ = false;
};

} // namespace game
