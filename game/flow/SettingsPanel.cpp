/*
 * Carries the settings both ways between the switches and PlayerSettings: OnEnable fills the
 * switches from the store, Store writes them back.
 */
#include "game/flow/SettingsPanel.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Toggle.h"
#include "game/flow/PlayerSettings.h"

namespace game {

void SettingsPanel::OnEnable() {
    // Set without notifying, because a notification would run Store while the later switches still
    // show old values, and those would be saved.
    if (soundEffects) soundEffects->setIsOnWithoutNotify(PlayerSettings::soundEffects());
    if (music) music->setIsOnWithoutNotify(PlayerSettings::music());
    if (vibration) vibration->setIsOnWithoutNotify(PlayerSettings::vibration());
}

void SettingsPanel::Store() {
    // One handler serves all three switches, so only a setting that differs from the stored one is
    // written and sent to the engine.
    if (soundEffects && soundEffects->isOn() != PlayerSettings::soundEffects())
        PlayerSettings::setSoundEffects(soundEffects->isOn());
    if (music && music->isOn() != PlayerSettings::music()) PlayerSettings::setMusic(music->isOn());
    if (vibration && vibration->isOn() != PlayerSettings::vibration()) PlayerSettings::setVibration(vibration->isOn());
}

ENGINE_REGISTER(SettingsPanel, eng::Behaviour) {
    type.field("soundEffects", &SettingsPanel::soundEffects);
    type.field("music", &SettingsPanel::music);
    type.field("vibration", &SettingsPanel::vibration);
    type.op("Store", &SettingsPanel::Store);
}

} // namespace game
