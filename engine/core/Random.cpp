/*
 * Draws from one seeded engine, so the same seed and the same order of calls repeat the same
 * numbers.
 */
#include "engine/core/Random.h"

namespace eng {

Random& Random::shared() {
    static Random random;
    return random;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a closed interval: 2^24 + 1 evenly spaced points from min to max.
    constexpr std::uint32_t steps = 1u << 24;
    // A float holds 2^24 exactly, so t can reach exactly 1.
    std::uniform_int_distribution<std::uint32_t> d(0, steps);
    float t = static_cast<float>(d(engine_)) / static_cast<float>(steps);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

} // namespace eng
