#pragma once

namespace game {

// The two ways a chapter-2 level reports to its frame. Each does nothing where the
// scene has no frame.
class FrameSignals {
public:
    // Solved: the result overlay, the next button enabled, the congratulation panel,
    // the background hidden.
    static void success();
    // Solved, but the player leaves by retry or menu: only the overlay and the
    // congratulation panel.
    static void successWithoutNext();
    // A wrong try: one heart less, the overlay, the error sound and a vibration.
    static void failure();
    // A wrong try that only costs the heart: the player goes on at once.
    static void loseHeart();
    // The congratulation panel shows: the level is solved.
    static bool solved();
};

} // namespace game
