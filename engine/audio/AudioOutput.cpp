/*
 * Holds a non-owning pointer to the output in use; while it is null, callers share one silent
 * object.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/SilentAudioOutput.h"

namespace eng {
namespace {

AudioOutput* currentOutput = nullptr;

} // namespace

AudioOutput& AudioOutput::current() {
    static SilentAudioOutput silent;
    return currentOutput ? *currentOutput : silent;
}

void AudioOutput::use(AudioOutput* output) { currentOutput = output; }

} // namespace eng
