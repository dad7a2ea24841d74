/*
 * Chooses the run's output once, in the constructor: the mixer if wantsDevice() agrees and open()
 * succeeds, otherwise a silent one. The system owns that output and lends it to
 * AudioOutput::use(), which is how sources reach it. A static initializer registers the factory
 * under the name "audio".
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDeviceProbe.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerAudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SystemRegistry.h"

#include <cstdlib>
#include <string_view>

namespace eng {

bool AudioSystem::wantsDevice(bool headless) {
    if (headless) return false;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::string_view(driver) == "dummy") return false;
    return AudioDeviceProbe::anyToFind();
}

AudioSystem::AudioSystem(Application& app) : AudioSystem(app.headless()) {}

AudioSystem::AudioSystem(bool headless) {
    ClipLibrary::instance().prepareBuiltIns();
    if (wantsDevice(headless)) output_ = MixerAudioOutput::open();
    if (!output_) {
        Log::info("sound is off in this run");
        output_ = std::make_unique<SilentAudioOutput>();
    }
    AudioOutput::use(output_.get());
}

AudioSystem::~AudioSystem() {
    // The global pointer is cleared before the output is destroyed, so current() falls back to
    // silence instead of returning a dying object.
    AudioOutput::use(nullptr);
    output_.reset();
}

bool AudioSystem::audible() const { return output_ && output_->audible(); }

[[maybe_unused]] static const bool registered = SystemRegistry::instance().add(
    "audio", system_priority::audio, [](Application& app) { return std::make_unique<AudioSystem>(app); });

} // namespace eng
