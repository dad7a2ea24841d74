/*
 * Finds the pressed button by asking the current event system for its selection on every call,
 * without remembering it, so the calls without a button argument act on whatever is selected at
 * that moment. A missing event system, selection or component makes them do nothing.
 */
#include "game/levels/chapter2/PressedButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

void colourImageOn(eng::GameObject* object, const eng::Color& colour) {
    if (!object) return;
    if (auto* picture = object->getComponent<eng::Image>()) picture->color = colour;
}

} // namespace

eng::GameObject* PressedButton::object() {
    eng::EventSystem* events = eng::EventSystem::current();
    return events ? events->selectedGameObject() : nullptr;
}

void PressedButton::colourLabelOrImage(const eng::Color& colour) {
    eng::GameObject* pressed = object();
    if (!pressed) return;
    // The child count is tested first because child(0) needs a child to exist. An object whose
    // first child carries no text stays uncoloured: the image is not used as a second choice.
    if (pressed->transform().childCount() == 0) {
        colourImageOn(pressed, colour);
        return;
    }
    if (auto* label = pressed->transform().child(0)->gameObject().getComponent<eng::Text>()) label->color = colour;
}

void PressedButton::colourImage(const eng::Color& colour) { colourImageOn(object(), colour); }

void PressedButton::disable() {
    if (eng::GameObject* pressed = object()) disable(pressed->getComponent<eng::Button>());
}

void PressedButton::colourImageOf(eng::Button* button, const eng::Color& colour) {
    if (button) colourImageOn(&button->gameObject(), colour);
}

void PressedButton::disable(eng::Button* button) {
    if (button) button->setInteractable(false);
}

} // namespace game
