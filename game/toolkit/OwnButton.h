#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>

namespace game {

// Makes every click of the button on the behaviour's own object call `onClick` on it,
// for as long as the behaviour lives; a log line when the object has no button.
template <class B>
void listenToOwnButton(B& behaviour, const char* who, void (B::*onClick)()) {
    auto* button = behaviour.gameObject().template getComponent<eng::Button>();
    if (!button) {
        eng::Log::error(std::string(who) + " on '" + behaviour.gameObject().path() + "' has no button to listen to.");
        return;
    }
    button->addListener([self = eng::Ref<B>(&behaviour), onClick] {
        if (self) (self.get()->*onClick)();
    });
}

} // namespace game
