/*
 * Takes the label's text on each enable, keeps a copy and starts a routine that types it into the
 * label.
 */
#include "game/toolkit/TypedText.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/TypingEffect.h"

namespace game {

void TypedText::OnEnable() {
    auto* label = gameObject().getComponent<eng::Text>();
    if (!label) {
        eng::Log::error("TypedText on " + gameObject().path() + " has no text label to type.");
        return;
    }
    // Two routines would otherwise write to the same label.
    if (typing_) StopRoutine(typing_);
    wholeText_ = label->text;
    typing_ = StartRoutine(typeInto(label, wholeText_, delay));
}

ENGINE_REGISTER(TypedText, eng::Behaviour) { type.field("delay", &TypedText::delay); }

} // namespace game
