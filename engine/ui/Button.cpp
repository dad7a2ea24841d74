#include "engine/ui/Button.h"

#include "engine/core/Reflect.h"

namespace eng {

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.invoke();
    // A listener may add or clear listeners.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

ENGINE_REGISTER(Button, Selectable) {
    type.field("onClick", &Button::onClick);
    type.op("Press", &Button::Press);
}

} // namespace eng
