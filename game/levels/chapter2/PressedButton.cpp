#include "game/levels/chapter2/PressedButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

eng::GameObject* pressed() {
    eng::EventSystem* events = eng::EventSystem::current();
    return events ? events->selectedGameObject() : nullptr;
}

} // namespace

void PressedButton::colourImage(eng::Color colour) {
    eng::GameObject* button = pressed();
    if (!button) return;
    if (auto* picture = button->getComponent<eng::Image>()) picture->color = colour;
}

void PressedButton::colourLabel(eng::Color colour) {
    eng::GameObject* button = pressed();
    if (!button || button->transform().childCount() == 0) return;
    if (auto* label = button->transform().child(0)->gameObject().getComponent<eng::Text>()) label->color = colour;
}

} // namespace game
