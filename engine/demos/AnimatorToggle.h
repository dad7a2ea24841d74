#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {

class Animator;
class Text;
struct AnimatorParameter;

// Flips a boolean parameter of an animator (from a button's onClick, say) and shows
// what follows: the animator's current state in `stateLabel` through `stateFormat`
// ("{state}" stands for the state's name), and `trueCaption` or `falseCaption` in
// `caption` after the parameter's value (what the next flip will do, on a button).
class AnimatorToggle : public Behaviour {
public:
    Ref<Animator> animator;
    std::string parameter;
    Ref<Text> stateLabel;
    std::string stateFormat = "{state}";
    Ref<Text> caption;
    std::string trueCaption;
    std::string falseCaption;

    void Toggle();
    void Set(bool value);
    bool value() const;

    void Start() override;
    void LateUpdate() override;

private:
    const AnimatorParameter* findParameter() const;
    void showCaption();
    void showState();
};

} // namespace eng
