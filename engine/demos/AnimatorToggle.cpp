/*
 * Switches a named boolean parameter on an animator and mirrors the result in two optional labels.
 * Toggle goes through Set, which writes the parameter and refreshes the caption at once, while
 * LateUpdate rewrites both labels every frame. Nothing about the parameter is stored here: each
 * read looks it up in the animator by name.
 */
#include "engine/demos/AnimatorToggle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/demos/Placeholder.h"
#include "engine/ui/Text.h"

namespace eng {

ENGINE_REGISTER(AnimatorToggle, Behaviour) {
    type.field("animator", &AnimatorToggle::animator);
    type.field("parameter", &AnimatorToggle::parameter);
    type.field("stateLabel", &AnimatorToggle::stateLabel);
    type.field("stateFormat", &AnimatorToggle::stateFormat);
    type.field("caption", &AnimatorToggle::caption);
    type.field("trueCaption", &AnimatorToggle::trueCaption);
    type.field("falseCaption", &AnimatorToggle::falseCaption);
    type.op("Toggle", &AnimatorToggle::Toggle);
    type.op("Set", &AnimatorToggle::Set);
}

// The result points into the animator's own parameter list, so use it at once rather than keep it.
// It is null when there is no animator or no parameter of that name.
const AnimatorParameter* AnimatorToggle::findParameter() const {
    if (const Animator* a = animator.get())
        for (const AnimatorParameter& p : a->parameters)
            if (p.name == parameter) return &p;
    return nullptr;
}

// A missing parameter reads as false, so Toggle then asks for true.
bool AnimatorToggle::value() const {
    const AnimatorParameter* p = findParameter();
    return p && p->value;
}

void AnimatorToggle::Toggle() { Set(!value()); }

void AnimatorToggle::Set(bool on) {
    Animator* a = animator.get();
    if (!a) {
        Log::error("AnimatorToggle on '" + gameObject().path() + "' has no animator to switch");
        return;
    }
    a->SetBool(parameter, on);
    showCaption();
}

// Setup mistakes are logged here once instead of every frame. The direct LateUpdate call fills the
// labels before the first regular one.
void AnimatorToggle::Start() {
    if (!animator)
        Log::error("AnimatorToggle on '" + gameObject().path() + "' has no animator to switch");
    else if (!findParameter())
        Log::error("AnimatorToggle on '" + gameObject().path() + "': the animator has no parameter '" + parameter + "'");
    LateUpdate();
}

// The animator takes its transitions after LateUpdate, so the state label shows the
// state it was left in the frame before.
void AnimatorToggle::LateUpdate() {
    showCaption();
    showState();
}

void AnimatorToggle::showCaption() {
    // The value is read back from the animator, so a change made elsewhere shows up too.
    if (Text* text = caption.get()) text->text = value() ? trueCaption : falseCaption;
}

// Without an animator the label keeps the text it had.
void AnimatorToggle::showState() {
    if (Text* text = stateLabel.get())
        if (const Animator* a = animator.get()) text->text = fillPlaceholder(stateFormat, "{state}", a->currentStateName());
}

} // namespace eng
