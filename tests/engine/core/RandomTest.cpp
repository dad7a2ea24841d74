/*
 * Checks the integer and float overloads of Random::range, and that a seed fixes the whole
 * sequence. Seeds are constants, so a failure repeats on each run. The integer range leaves max
 * out, while the float range may return either bound.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace coretest {
namespace {

using eng::Random;

struct IntRange {
    int min, max;
};

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, MaxExcludedEveryOtherValueDrawn) {
    Random random(7);
    auto [min, max] = GetParam();
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        int n = random.range(min, max);
        ASSERT_GE(n, min);
        ASSERT_LT(n, max);
        seen.insert(n);
    }
    // With every draw inside [min, max), the count of distinct values proves none is missing: -3
    // to 3 must give 6, and 100 to 101 just 1.
    EXPECT_EQ(static_cast<int>(seen.size()), max - min);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRange{0, 2}, IntRange{0, 10}, IntRange{-3, 3}, IntRange{100, 101}));

TEST(Random, EmptyIntRangeGivesMin) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
}

TEST(Random, FloatRangeStaysInsideBothBounds) {
    Random random(11);
    // Near 1e6 floats lie 0.0625 apart, so the last range has only about a thousand steps and
    // rounding may land on max.
    const std::pair<float, float> ranges[] = {{0.f, 1.f}, {-2.5f, 2.5f}, {0.1f, 0.7f}, {1e6f, 1e6f + 64}};
    for (auto [min, max] : ranges) {
        float low = max, high = min;
        for (int i = 0; i < 20000; ++i) {
            float x = random.range(min, max);
            ASSERT_GE(x, min);
            ASSERT_LE(x, max);
            low = std::min(low, x);
            high = std::max(high, x);
        }
        EXPECT_LT(low, min + (max - min) * 0.01f) << "draws reach near the lower bound";
        EXPECT_GT(high, max - (max - min) * 0.01f) << "draws reach near the upper bound";
    }
    EXPECT_EQ(random.range(3.f, 3.f), 3.f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<float> fa, fb, fc;
    for (int i = 0; i < 50; ++i) {
        fa.push_back(a.range(0.f, 1.f) + static_cast<float>(a.range(0, 1000)));
        fb.push_back(b.range(0.f, 1.f) + static_cast<float>(b.range(0, 1000)));
        fc.push_back(c.range(0.f, 1.f) + static_cast<float>(c.range(0, 1000)));
    }
    EXPECT_EQ(fa, fb);
    EXPECT_NE(fa, fc);
    // By now a has made 100 draws, so matching fa[0] shows that seed() drops all earlier progress.
    a.seed(42);
    EXPECT_EQ(a.range(0.f, 1.f) + static_cast<float>(a.range(0, 1000)), fa[0]) << "reseeding restarts the sequence";
}

} // namespace
} // namespace coretest
