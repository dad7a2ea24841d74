#pragma once
#include <string>

struct Mix_Chunk;

namespace eng {

// Where sounds go: the mixer when a sound device is open, or nowhere (headless runs,
// no device). Sources keep their own state, so they behave the same either way.
class AudioOutput {
public:
    // One sound playing on the output; empty when nothing was started.
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        explicit operator bool() const { return channel >= 0; }
    };

    virtual ~AudioOutput() = default;
    // `volume` 0..1; a looping sound repeats until stopped.
    virtual Voice play(const std::string& clip, float volume, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual bool audible() const = 0;

    // The running game's output, or a silent one.
    static AudioOutput& current();
    static void use(AudioOutput* output);
};

} // namespace eng
