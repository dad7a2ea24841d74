#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

#include <mutex>
#include <optional>

namespace eng {
namespace {

SharedLibrary& library() {
    static SharedLibrary mixer({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    return mixer;
}

template <class F>
bool bind(F& function, const char* name) {
    function = reinterpret_cast<F>(library().symbol(name));
    return function != nullptr;
}

std::optional<MixerLibrary> load() {
    MixerLibrary m{};
    bool ok = library().open() && bind(m.OpenAudio, "Mix_OpenAudio") && bind(m.CloseAudio, "Mix_CloseAudio") &&
              bind(m.AllocateChannels, "Mix_AllocateChannels") && bind(m.QuerySpec, "Mix_QuerySpec") &&
              bind(m.LoadWAV_RW, "Mix_LoadWAV_RW") && bind(m.FreeChunk, "Mix_FreeChunk") &&
              bind(m.PlayChannelTimed, "Mix_PlayChannelTimed") && bind(m.HaltChannel, "Mix_HaltChannel") &&
              bind(m.Volume, "Mix_Volume") && bind(m.Playing, "Mix_Playing") && bind(m.GetChunk, "Mix_GetChunk");
    if (!ok) return std::nullopt;
    return m;
}

} // namespace

const MixerLibrary* MixerLibrary::get() {
    static std::optional<MixerLibrary> loaded;
    static std::once_flag once;
    std::call_once(once, [] { loaded = load(); });
    return loaded ? &*loaded : nullptr;
}

const char* MixerLibrary::error() { return library().error().c_str(); }

} // namespace eng
