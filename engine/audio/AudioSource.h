#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace eng {

// Plays sounds on an object: its own clip (music when `loop` is set) and one-shot
// clips on top. Its state (playing, muted) is kept here, so it reads the same in a
// headless run, where nothing is heard. Switching it off stops it. The player's
// settings silence the music (looped clips) or the sound effects (everything else) of
// every source at once.
class AudioSource : public Behaviour {
public:
    const AudioClip& clip() const { return clip_; }
    void setClip(AudioClip clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool mute() const { return mute_; }
    void setMute(bool mute);

    // Starts the clip from its beginning.
    void Play();
    void Stop();
    // Plays a clip once over whatever plays; `volumeScale` scales this source's volume.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void PlayOneShotNamed(std::string clipName) { PlayOneShot(AudioClip(std::move(clipName))); }
    void Mute() { setMute(true); }
    void Unmute() { setMute(false); }
    // The clip or a one-shot is still sounding (a looped clip until stopped).
    bool isPlaying() const;
    // Whether its own clip and its one-shots would be heard now (not muted, alone or
    // by the player's settings, and not at volume 0).
    bool clipHeard() const { return ownVolume() > 0; }
    bool oneShotsHeard() const { return shotVolume(1) > 0; }

    static void setMusicMuted(bool muted);
    static void setEffectsMuted(bool muted);
    static bool musicMuted() { return musicMuted_; }
    static bool effectsMuted() { return effectsMuted_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        double ends = 0;
        float volumeScale = 1;
        AudioOutput::Voice voice;
    };
    double now() const;
    bool known(const AudioClip& clip) const;
    float heardVolume(float scale = 1) const { return mute_ ? 0.f : volume_ * scale; }
    float ownVolume() const { return (loop_ ? musicMuted_ : effectsMuted_) ? 0.f : heardVolume(); }
    float shotVolume(float scale) const { return effectsMuted_ ? 0.f : heardVolume(scale); }
    static void refreshEverySource();
    static bool musicMuted_;
    static bool effectsMuted_;
    void forgetFinishedOneShots();
    void stopAll();

    AudioClip clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;

    bool playing_ = false;
    bool playingLooped_ = false;
    double playEnds_ = 0;
    AudioOutput::Voice voice_;
    std::vector<OneShot> oneShots_;
};

} // namespace eng
