/*
 * Passes a label's current text, together with the label itself, to the translation controller.
 * awake and start test inStart in opposite ways, so one value of the flag suits only one of them.
 */
#include "game/localisation/TranslateToNative.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/localisation/GoogleTransDemo.h"

namespace game {

void TranslateToNative::awake() {
    if (!inStart) translateOwnLabel();
}

void TranslateToNative::start() {
    if (inStart) translateOwnLabel();
}

void TranslateToNative::translateOwnLabel() {
    _text = gameObject().getComponent<eng::Text>();
    GoogleTransDemo* controller = GoogleTransDemo::Instance();
    // Both the label and the controller are needed; if either is absent, the text stays as it is.
    if (!_text || !controller) return;
    controller->TranslateFromEnglish(_text->text, _text.get());
}

ENGINE_REGISTER(TranslateToNative, eng::Behaviour) { type.field("inStart", &TranslateToNative::inStart); }

} // namespace game
