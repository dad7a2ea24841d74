/*
 * Guesses from environment variables and well-known paths, without opening a device, whether a
 * sound driver could be found. Platforms other than Linux simply answer yes.
 */
#include "engine/audio/AudioDeviceProbe.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace eng {
namespace {

bool present(const std::filesystem::path& p) {
    std::error_code ec;
    // The error_code overload returns false when the path cannot be checked, instead of throwing.
    return std::filesystem::exists(p, ec);
}

bool soundServerSocket() {
    if (std::getenv("PULSE_SERVER")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::filesystem::path dir(runtime);
    return present(dir / "pulse" / "native") || present(dir / "pipewire-0");
}

bool alsaCard() {
    std::error_code ec;
    // If /dev/snd cannot be opened, the iterator starts out at its end and the loop body never
    // runs.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
        if (entry.path().filename().string().rfind("pcmC", 0) == 0) return true;
    return false;
}

} // namespace

bool AudioDeviceProbe::anyToFind() {
#if defined(__linux__)
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;
    return soundServerSocket() || alsaCard();
#else
    return true;
#endif
}

} // namespace eng
