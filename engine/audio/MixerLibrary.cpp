/*
 * Fills a table of SDL_mixer function pointers, from linked symbols in a web build or by binding
 * names in a shared library elsewhere. Both forms of load() return the same optional table, which
 * get() obtains through SharedLibrary::loadedOnce().
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

#include <optional>

namespace eng {
namespace {

SharedLibrary& library() {
    static SharedLibrary mixer({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    return mixer;
}

#ifdef __EMSCRIPTEN__
// A web page links the mixer in: its functions are there from the start.
std::optional<MixerLibrary> load() {
    // Aggregate initialization goes by position, so this order must match the field order in the
    // header.
    return MixerLibrary{&Mix_OpenAudio, &Mix_CloseAudio, &Mix_AllocateChannels, &Mix_QuerySpec, &Mix_LoadWAV_RW,
                        &Mix_FreeChunk, &Mix_PlayChannelTimed, &Mix_HaltChannel, &Mix_Volume, &Mix_Playing,
                        &Mix_GetChunk};
}
#else
std::optional<MixerLibrary> load() {
    SharedLibrary& l = library();
    MixerLibrary m{};
    // The chain stops at the first failure, and a partly bound table is never returned: callers
    // get all the functions or none.
    bool ok = l.open() && l.bind(m.OpenAudio, "Mix_OpenAudio") && l.bind(m.CloseAudio, "Mix_CloseAudio") &&
              l.bind(m.AllocateChannels, "Mix_AllocateChannels") && l.bind(m.QuerySpec, "Mix_QuerySpec") &&
              l.bind(m.LoadWAV_RW, "Mix_LoadWAV_RW") && l.bind(m.FreeChunk, "Mix_FreeChunk") &&
              l.bind(m.PlayChannelTimed, "Mix_PlayChannelTimed") && l.bind(m.HaltChannel, "Mix_HaltChannel") &&
              l.bind(m.Volume, "Mix_Volume") && l.bind(m.Playing, "Mix_Playing") && l.bind(m.GetChunk, "Mix_GetChunk");
    if (!ok) return std::nullopt;
    return m;
}
#endif

} // namespace

const MixerLibrary* MixerLibrary::get() { return SharedLibrary::loadedOnce(&load); }

const char* MixerLibrary::error() { return library().error().c_str(); }

} // namespace eng
