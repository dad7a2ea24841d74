#pragma once

namespace game {

// The shake test of the chapter-2 motion levels: a frame in which the accelerometer
// reads more than 3.5 g. The phone at rest reads about 1 g.
class ShakeFrame {
public:
    static constexpr float kThreshold = 3.5f;

    static bool now();
};

} // namespace game
