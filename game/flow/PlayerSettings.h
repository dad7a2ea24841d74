#pragma once

namespace game {

// The player's own settings, kept in the preference store ("SoundEffectsOn", "MusicOn",
// "VibrationOn": 1 on, 0 off; on when absent) and handed to the engine, which obeys
// them everywhere: the sound effects and the music of every audio source, vibration.
class PlayerSettings {
public:
    static bool soundEffects();
    static bool music();
    static bool vibration();
    static void setSoundEffects(bool on);
    static void setMusic(bool on);
    static void setVibration(bool on);

    // Hands the stored settings to the engine (at the start of the run).
    static void apply();
};

} // namespace game
