#pragma once
#include "engine/audio/AudioOutput.h"

#include <memory>

namespace eng {

// SDL_mixer on an open sound device; every sound plays on a mixer channel of its own.
class MixerAudioOutput : public AudioOutput {
public:
    static constexpr int kChannels = 32;

    // Opens the device; null (with the reason in the log) when there is none.
    static std::unique_ptr<MixerAudioOutput> open();
    ~MixerAudioOutput() override;

    Voice play(const std::string& clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool audible() const override { return true; }

private:
    MixerAudioOutput() = default;
    static bool stillPlays(Voice voice);
};

} // namespace eng
