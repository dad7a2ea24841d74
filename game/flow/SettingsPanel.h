#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
}

namespace game {

// The main menu's settings panel: a switch each for the sound effects, the music and
// vibration, showing the stored settings when the panel opens and storing a change at
// once (the translation screen is an entry of the panel, wired in the scene).
class SettingsPanel : public eng::Behaviour {
public:
    eng::Ref<eng::Toggle> soundEffects;
    eng::Ref<eng::Toggle> music;
    eng::Ref<eng::Toggle> vibration;

    void OnEnable() override;
    // Bound to the switches: stores what they show.
    void Store();
};

} // namespace game
