/*
 * Holds an on/off value, shows or hides a graphic to match, and reports changes. A click goes
 * through Flip to setIsOn, which stores the value before it notifies, so callbacks already read
 * the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    // While a scene is still being built its values are authored, not changes.
    if (!hasAwoken()) return;
    onValueChanged.invoke();
    // A copy, since a listener may add another during the loop.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::showGraphic() {
    // A graphic that is also the tint target stays enabled, or the whole widget's picture would
    // vanish while off.
    if (Graphic* g = graphic.get(); g && g != targetGraphic.get()) g->setEnabled(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    showGraphic();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    showGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Flip();
}

ENGINE_REGISTER(Toggle, Selectable) {
    type.property<bool>("isOn", [](const Toggle& t) { return t.isOn(); }, [](Toggle& t, bool v) { t.setIsOn(v); });
    type.field("graphic", &Toggle::graphic);
    type.field("onValueChanged", &Toggle::onValueChanged);
    type.op("set_isOn", &Toggle::setIsOn);
    type.op("Flip", &Toggle::Flip);
}

} // namespace eng
