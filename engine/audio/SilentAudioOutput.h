#pragma once
#include "engine/audio/AudioOutput.h"

namespace eng {

// Plays nothing, for headless runs and machines without sound.
class SilentAudioOutput : public AudioOutput {
public:
    Voice play(const std::string&, float, bool) override { return {}; }
    void stop(Voice) override {}
    void setVolume(Voice, float) override {}
    bool audible() const override { return false; }
};

} // namespace eng
