/*
 * Keeps playback state in the source itself, timed by the world's unscaled clock, and sends the
 * sound to AudioOutput::current(). Play and PlayOneShot check the clip with known(), note an end
 * time and keep the returned voice; isPlaying() compares those end times with now() and does not
 * ask the output. The source's volume, its mute and the two shared mute flags meet in ownVolume()
 * and shotVolume(), and setVolume() passes changes on to voices already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

#include <algorithm>

namespace eng {

bool AudioSource::musicMuted_ = false;
bool AudioSource::effectsMuted_ = false;

void AudioSource::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    refreshEverySource();
}

void AudioSource::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    refreshEverySource();
}

void AudioSource::refreshEverySource() {
    World* world = World::currentOrNull();
    if (!world) return;
    // Giving each source its own volume back leaves volume_ unchanged but makes setVolume()
    // recompute its running voices under the new flags.
    for (AudioSource* source : world->findObjectsOfType<AudioSource>(true)) source->setVolume(source->volume_);
}

double AudioSource::now() const { return world().clock().unscaledTime; }

bool AudioSource::known(const AudioClip& clip) const {
    std::string why;
    if (ClipLibrary::instance().find(clip.name, &why)) return true;
    Log::error("AudioSource on '" + gameObject().path() + "': " + why);
    return false;
}

void AudioSource::setClip(AudioClip clip) {
    // An unknown clip is refused and the old one stays; an empty clip is accepted and clears it.
    if (!clip.empty() && !known(clip)) return;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioOutput& out = AudioOutput::current();
    out.setVolume(voice_, ownVolume());
    // Each shot keeps its own scale: at volume 0.5, a shot scaled by 0.5 is sent out at 0.25.
    for (auto& shot : oneShots_) out.setVolume(shot.voice, shotVolume(shot.volumeScale));
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    setVolume(volume_);
}

void AudioSource::Play() {
    AudioOutput& out = AudioOutput::current();
    out.stop(voice_);
    voice_ = {};
    playing_ = false;
    if (clip_.empty() || !known(clip_)) return;
    // Set whether or not the output starts a voice, so isPlaying() answers the same in a silent
    // run.
    playing_ = true;
    // Remembers the loop setting this playback began with, so a later setLoop() does not change
    // what isPlaying() reports for it.
    playingLooped_ = loop_;
    // A 2 s clip started at 10 ends at 12: isPlaying() is true at 11.9 and false at 12, unless
    // looped.
    playEnds_ = now() + clip_.length();
    voice_ = out.play(clip_.name, ownVolume(), loop_);
}

void AudioSource::Stop() {
    AudioOutput::current().stop(voice_);
    voice_ = {};
    playing_ = false;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (clip.empty() || !known(clip)) return;
    // Pruning before each new shot keeps the list from growing for as long as the source stays
    // enabled.
    forgetFinishedOneShots();
    OneShot shot;
    shot.ends = now() + clip.length();
    shot.volumeScale = volumeScale;
    shot.voice = AudioOutput::current().play(clip.name, shotVolume(volumeScale), false);
    oneShots_.push_back(shot);
}

bool AudioSource::isPlaying() const {
    double t = now();
    if (playing_ && (playingLooped_ || t < playEnds_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [t](const OneShot& s) { return t < s.ends; });
}

void AudioSource::forgetFinishedOneShots() {
    double t = now();
    std::erase_if(oneShots_, [t](const OneShot& s) { return t >= s.ends; });
}

void AudioSource::stopAll() {
    Stop();
    for (auto& shot : oneShots_) AudioOutput::current().stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && !clip_.empty()) Play();
}

void AudioSource::OnDisable() { stopAll(); }
void AudioSource::OnDestroy() { stopAll(); }

ENGINE_REGISTER(AudioSource, Behaviour) {
    type.property<AudioClip>("clip", [](const AudioSource& s) { return s.clip(); },
                             [](AudioSource& s, AudioClip c) { s.setClip(std::move(c)); });
    type.property<float>("volume", [](const AudioSource& s) { return s.volume(); },
                         [](AudioSource& s, float v) {
                             // A value set through this property is refused when out of range,
                             // whereas setVolume() called from code clamps it.
                             if (v < 0 || v > 1) throw FieldError("volume is 0 to 1");
                             s.setVolume(v);
                         });
    type.property<bool>("loop", [](const AudioSource& s) { return s.loop(); },
                        [](AudioSource& s, bool v) { s.setLoop(v); });
    type.property<bool>("playOnAwake", [](const AudioSource& s) { return s.playOnAwake(); },
                        [](AudioSource& s, bool v) { s.setPlayOnAwake(v); });
    type.property<bool>("mute", [](const AudioSource& s) { return s.mute(); },
                        [](AudioSource& s, bool v) { s.setMute(v); });
    type.op("Play", &AudioSource::Play);
    type.op("Stop", &AudioSource::Stop);
    type.op("Mute", &AudioSource::Mute);
    type.op("Unmute", &AudioSource::Unmute);
    type.op("set_mute", &AudioSource::setMute);
    type.opWith<std::string>("PlayOneShot", &AudioSource::PlayOneShotNamed);
}

} // namespace eng
