#pragma once

namespace eng {

// Whether opening a sound device is worth trying: SDL's probe of every audio driver
// takes a tenth of a second on a machine that has none. Linux: a sound server's
// socket, an ALSA card, or a driver named in SDL_AUDIODRIVER.
class AudioDeviceProbe {
public:
    static bool anyToFind();
};

} // namespace eng
