#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace game {

// Level 130: two switches, each lighting its lamp only in the frame it is touched.
// Both lit from the same frame's touches wins on the next frame, so it takes two
// fingers at once.
class Logic130 : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> Switch;
    eng::Ref<eng::GameObject> Switch1;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> LevelChangeImage;
    bool levelPass = false;
    eng::Ref<eng::GameObject> asd;

    void Update() override;

private:
    void touchSwitches();
};

} // namespace game
