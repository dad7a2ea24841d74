#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class Text;
} // namespace eng

namespace game {

// Types the text its label holds when the object is enabled, one character a frame
// after `delay` seconds, like the question area does. Put it after the component that
// writes the label on enable (a localised level text).
class TypedText : public eng::Behaviour {
public:
    float delay = 0;

    void OnEnable() override;
    // The whole text being typed; the label holds only its first characters meanwhile.
    const std::string& wholeText() const { return wholeText_; }

private:
    eng::RoutineId typing_ = 0;
    std::string wholeText_;
};

} // namespace game
