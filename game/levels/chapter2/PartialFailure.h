#pragma once

namespace game {

// The failure signal cut short, for levels that spare the player part of it.
class PartialFailure {
public:
    // One heart less and the result overlay, without the sound and the buzz.
    static void heartAndOverlay();
    // One heart less, the error sound and a vibration, without the overlay: the player
    // goes on at once.
    static void heartSoundAndBuzz();
};

} // namespace game
