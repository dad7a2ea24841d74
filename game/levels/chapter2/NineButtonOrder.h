#pragma once
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

namespace game {

// The nine buttons of a tap-in-order level: the k-th operation (First for 1 up to
// Ningth for 9) is right when exactly k - 1 buttons have been taken in order.
class NineButtonOrder {
public:
    static constexpr int kButtons = 9;

    // Counts one more tap in `pos`. When `counter` is k - 1 the tap is in order: the
    // counter becomes k and the button is switched off, and this returns true.
    static bool take(int& counter, int& pos, int k, eng::Button* button);

    // Binds First ... Ningth of a script to its operations of the same names.
    template <class Script>
    static void registerOperations(eng::TypeBuilder<Script>& type) {
        type.op("First", &Script::First);
        type.op("Second", &Script::Second);
        type.op("Third", &Script::Third);
        type.op("Fourth", &Script::Fourth);
        type.op("Fifth", &Script::Fifth);
        type.op("Sixth", &Script::Sixth);
        type.op("Seventh", &Script::Seventh);
        type.op("Eighth", &Script::Eighth);
        type.op("Ningth", &Script::Ningth);
    }
};

// The nine operations, each passing its place in the order to the script's `press`.
#define NINE_BUTTON_OPERATIONS                              \
    void First(eng::Button* b) { press(1, b); }            \
    void Second(eng::Button* b) { press(2, b); }           \
    void Third(eng::Button* b) { press(3, b); }            \
    void Fourth(eng::Button* b) { press(4, b); }           \
    void Fifth(eng::Button* b) { press(5, b); }            \
    void Sixth(eng::Button* b) { press(6, b); }            \
    void Seventh(eng::Button* b) { press(7, b); }          \
    void Eighth(eng::Button* b) { press(8, b); }           \
    void Ningth(eng::Button* b) { press(9, b); }

} // namespace game
