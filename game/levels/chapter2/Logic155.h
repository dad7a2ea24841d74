#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class InputField;
} // namespace eng

namespace game {

// Level 155's second answer: a text field that, given exactly the right words, shows an
// object of the level's own. A wrong text changes nothing and tells nothing.
class Logic155 : public eng::Behaviour {
public:
    static constexpr const char* kAccepted = "the tittle of this stage";

    eng::Ref<eng::GameObject> LevelChangeImage;
    eng::Ref<eng::InputField> Answer;

    void Check();
};

} // namespace game
