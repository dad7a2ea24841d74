#pragma once
#include <cstdint>

namespace eng {

// The clock of the frame loop. `delta` is scaled by `scale`; `unscaledDelta` is not.
struct FrameClock {
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 1.f / 60.f;
    float fixedDelta = 0.02f;
    float scale = 1;
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // unscaled seconds since start
    double fixedTime = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// The current world's frame clock, for game code: Time::delta() and so on.
class Time {
public:
    static float delta();
    static float unscaledDelta();
    static float smoothDelta();
    static float fixedDelta();
    static float scale();
    static void setScale(float scale);
    static double time();
    static double unscaledTime();
    static std::int64_t frameCount();
};

} // namespace eng
