#pragma once
#include <cstdint>
#include <random>

namespace eng {

// Seeded random numbers. The usual rules of the platform:
//   range(int min, int max)     -> min <= n <  max (max excluded; min when max <= min)
//   range(float min, float max) -> min <= x <= max (both included)
//   value()                     -> 0 <= x <= 1
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}

    // The game's shared generator (seeded by `--seed`).
    static Random& shared();
    static int Range(int minInclusive, int maxExclusive) { return shared().range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return shared().range(minInclusive, maxInclusive); }
    static float Value() { return shared().value(); }

    void seed(std::uint32_t seed) { engine_.seed(seed); }
    int range(int minInclusive, int maxExclusive);
    float range(float minInclusive, float maxInclusive);
    float value() { return range(0.f, 1.f); }

private:
    std::mt19937 engine_;
};

} // namespace eng
