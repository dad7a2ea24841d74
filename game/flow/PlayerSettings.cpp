/*
 * Keeps three switches in the preference store and passes them on to the engine. The getters read
 * the store on each call, so no copy here can go stale; the setters write the store and then tell
 * the engine. apply only reads, and brings the engine in line with what an earlier run stored.
 */
#include "game/flow/PlayerSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"

namespace game {
namespace {

constexpr const char* kSoundEffectsKey = "SoundEffectsOn";
constexpr const char* kMusicKey = "MusicOn";
constexpr const char* kVibrationKey = "VibrationOn";

// A missing key reads as 1, and a value other than 0 counts as on.
bool stored(const char* key) { return eng::Preferences::getInt(key, 1) != 0; }
void store(const char* key, bool on) { eng::Preferences::setInt(key, on ? 1 : 0); }

} // namespace

bool PlayerSettings::soundEffects() { return stored(kSoundEffectsKey); }
bool PlayerSettings::music() { return stored(kMusicKey); }
bool PlayerSettings::vibration() { return stored(kVibrationKey); }

void PlayerSettings::setSoundEffects(bool on) {
    store(kSoundEffectsKey, on);
    eng::AudioSource::setEffectsMuted(!on);
}

void PlayerSettings::setMusic(bool on) {
    store(kMusicKey, on);
    eng::AudioSource::setMusicMuted(!on);
}

void PlayerSettings::setVibration(bool on) {
    store(kVibrationKey, on);
    eng::Device::setVibrationEnabled(on);
}

void PlayerSettings::apply() {
    // The audio calls take "muted", the opposite of the stored "on"; vibration is passed on
    // unchanged.
    eng::AudioSource::setEffectsMuted(!soundEffects());
    eng::AudioSource::setMusicMuted(!music());
    eng::Device::setVibrationEnabled(vibration());
}

} // namespace game
