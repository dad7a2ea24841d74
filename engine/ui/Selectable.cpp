/*
 * Derives one state from the interactable flag, the pointer flags and the event system's
 * selection, and tints the target graphic to match. The handlers change a flag and then call
 * refreshTransition, which works the state out afresh. LateUpdate repeats this, which catches
 * changes that pass through no handler here, such as the selection moving to another object.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

void Selectable::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // isSelected() is true only when there is a current event system, so the pointer needs no
    // check of its own.
    if (!interactable && isSelected()) EventSystem::current()->setSelectedGameObject(nullptr);
    refreshTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

bool Selectable::isSelected() const {
    EventSystem* events = EventSystem::current();
    return events && events->selectedGameObject() == &gameObject();
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current(); events && IsInteractable())
        events->setSelectedGameObject(&gameObject());
}

// The first match wins: a pressed widget under the pointer is Pressed, and a selected one shows as
// Selected only once the pointer has left it.
Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    if (isSelected()) return State::Selected;
    return State::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::OnEnable() { refreshTransition(); }

void Selectable::OnDisable() {
    // Without this, a press or hover from before the disabling would still show when the widget is
    // enabled again.
    pressed_ = hovered_ = false;
    refreshTransition();
}

void Selectable::LateUpdate() { refreshTransition(); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    refreshTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared even when not interactable, so a press begun before the widget was switched off does
    // not stick.
    pressed_ = false;
    refreshTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    refreshTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    refreshTransition();
}

Color Selectable::tintFor(State s) const {
    switch (s) {
    case State::Highlighted: return highlightedColor;
    case State::Pressed: return pressedColor;
    case State::Selected: return selectedColor;
    case State::Disabled: return disabledColor;
    case State::Normal: break;
    }
    return normalColor;
}

void Selectable::refreshTransition() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic || transition != SelectableTransition::ColorTint) return;
    // Someone else set the colour since our last tint: that is the new colour to tint.
    if (!tinting_ || graphic->color != appliedColor_) baseColor_ = graphic->color;
    tinting_ = true;
    // state() reports Disabled for anything inactive; a widget that is merely inactive gets the
    // normal tint instead, and the disabled tint is kept for interactable_ being false.
    State s = isActiveAndEnabled() || !interactable_ ? state() : State::Normal;
    // Multiplies the remembered base, not the current colour: base 0.5 with tint 0.78 shows 0.39
    // at every refresh, where tinting the shown colour again would darken it to about 0.3.
    appliedColor_ = baseColor_ * tintFor(s);
    graphic->color = appliedColor_;
}

ENGINE_REGISTER(Selectable, Behaviour) {
    type.property<bool>("interactable", [](const Selectable& s) { return s.interactable(); },
                        [](Selectable& s, bool v) { s.setInteractable(v); });
    type.field("transition", &Selectable::transition);
    type.field("targetGraphic", &Selectable::targetGraphic);
    type.field("normalColor", &Selectable::normalColor);
    type.field("highlightedColor", &Selectable::highlightedColor);
    type.field("pressedColor", &Selectable::pressedColor);
    type.field("selectedColor", &Selectable::selectedColor);
    type.field("disabledColor", &Selectable::disabledColor);
    type.op("set_interactable", &Selectable::setInteractable);
    type.op("Select", &Selectable::Select);
}

} // namespace eng
