#pragma once
#include <SDL_mixer.h>

namespace eng {

// The part of SDL_mixer the sound output uses, loaded the first time a sound device is
// opened rather than at start-up (headless runs and runs without a device never load it).
struct MixerLibrary {
    // Null when SDL_mixer cannot be loaded; error() says why.
    static const MixerLibrary* get();
    static const char* error();

    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_GetChunk) GetChunk;
};

} // namespace eng
