/*
 * Plays clips on SDL_mixer channels, using chunks that ClipLibrary loads and owns. open() has to
 * succeed first, because it loads the library and starts the device the other methods rely on.
 * play() returns the channel together with its chunk, and stop() and setVolume() act only while
 * that pair still matches.
 */
#include "engine/audio/MixerAudioOutput.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
namespace {

// Adding 0.5 rounds to the nearest step of 0 to 128: 0.7 gives 89.6, then 90.
int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// Only called once open() has loaded the library.
const MixerLibrary& mixer() { return *MixerLibrary::get(); }

} // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::open() {
    if (!MixerLibrary::get()) {
        Log::warning(std::string("no sound: SDL_mixer cannot be loaded: ") + MixerLibrary::error());
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (mixer().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("no sound device: ") + Mix_GetError());
        // Balances the SDL_InitSubSystem call above, since no object exists whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer().AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput());
}

MixerAudioOutput::~MixerAudioOutput() {
    // Channels are halted before the chunks they read are freed, and chunks are freed while the
    // mixer is still open.
    mixer().HaltChannel(-1);
    ClipLibrary::instance().releaseChunks();
    mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice MixerAudioOutput::play(const std::string& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ClipLibrary::instance().chunkFor(clip);
    if (!chunk) return {};
    // The arguments ask for the first free channel, endless or no repeats, and no time limit. When
    // all channels are busy the result is -1 and the voice stays empty.
    int channel = mixer().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) {
        Log::warning("sound '" + clip + "' not played: " + Mix_GetError());
        return {};
    }
    mixer().Volume(channel, mixerVolume(volume));
    return {channel, chunk};
}

// A channel may have moved on to another sound since.
bool MixerAudioOutput::stillPlays(Voice voice) {
    return voice && mixer().Playing(voice.channel) && mixer().GetChunk(voice.channel) == voice.chunk;
}

void MixerAudioOutput::stop(Voice voice) {
    if (stillPlays(voice)) mixer().HaltChannel(voice.channel);
}

void MixerAudioOutput::setVolume(Voice voice, float volume) {
    if (stillPlays(voice)) mixer().Volume(voice.channel, mixerVolume(volume));
}

} // namespace eng
