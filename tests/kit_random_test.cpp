// The kit's generator and randomRange: exact values for every r over the
// bounds the sketch uses, the half-open range, one value per call, seeding
// and an even spread.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "bits.h"
#include "ofRandom.h"

namespace {

// low + r * (high - low) / 32768 with the difference, the product and the
// sum each rounded to float, worked in double: each double step is exact
// (15 + 24 bits for the product; the sum's terms lie within 29 binades), so
// the only roundings are the three casts.
float expectedRange(int r, float low, float high) {
    float difference = static_cast<float>(static_cast<double>(high) - low);
    float product = static_cast<float>(r * static_cast<double>(difference));
    return static_cast<float>(static_cast<double>(low) + product / 32768.0);
}

class KitRandom : public ::testing::Test {
protected:
    void TearDown() override { setRandomSource(nullptr); }
};

struct Bounds { float low, high; };

void PrintTo(const Bounds& b, std::ostream* out) { *out << "(" << b.low << ", " << b.high << ")"; }

std::string boundsName(const ::testing::TestParamInfo<Bounds>& info) {
    static const char* const names[] = {"From1To21", "Half", "Hundredth", "Unit"};
    return names[info.index];
}

class KitRandomRange : public KitRandom, public ::testing::WithParamInterface<Bounds> {};

TEST_P(KitRandomRange, EveryValueOfRIsExactAndInsideTheHalfOpenRange) {
    const Bounds b = GetParam();
    int next = 0;
    setRandomSource([&] { return next; });
    float lowest = b.high, highest = b.low;
    for (next = 0; next < 32768; ++next) {
        float value = randomRange(b.low, b.high);
        ASSERT_EQ(bitsOf(value), bitsOf(expectedRange(next, b.low, b.high))) << "r = " << next;
        ASSERT_GE(value, b.low) << "r = " << next;
        ASSERT_LT(value, b.high) << "r = " << next;
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
    }
    EXPECT_EQ(lowest, b.low);
    EXPECT_GT(highest, b.high - (b.high - b.low) / 16384);
}

INSTANTIATE_TEST_SUITE_P(KitSketchBounds, KitRandomRange,
                         ::testing::Values(Bounds{1.0f, 21.0f}, Bounds{-0.5f, 0.5f},
                                           Bounds{-0.01f, 0.01f}, Bounds{0.0f, 1.0f}),
                         boundsName);

TEST_F(KitRandom, KnownValuesForTheSketchBounds) {
    struct Case { int r; float low, high, expected; };
    const Case cases[] = {
        {0, 1.0f, 21.0f, 1.0f},
        {16384, 1.0f, 21.0f, 11.0f},
        {32767, 1.0f, 21.0f, 1.0f + 20.0f * 32767.0f / 32768.0f},
        {32767, 0.0f, 1.0f, 32767.0f / 32768.0f},
        {16384, -0.5f, 0.5f, 0.0f},
        {0, -0.01f, 0.01f, -0.01f},
    };
    for (const Case& c : cases) {
        setRandomSource([&] { return c.r; });
        EXPECT_EQ(randomRange(c.low, c.high), c.expected) << c.r << " " << c.low << " " << c.high;
    }
}

TEST_F(KitRandom, RestartModesComeFromOneToTwentyEvenly) {
    // restart truncates randomRange(1, 21): each mode takes 1638 or 1639 of
    // the 32768 values of r.
    std::vector<int> counts(22, 0);
    int next = 0;
    setRandomSource([&] { return next; });
    for (next = 0; next < 32768; ++next) ++counts[static_cast<int>(randomRange(1.0f, 21.0f))];
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[21], 0);
    for (int mode = 1; mode <= 20; ++mode) {
        EXPECT_GE(counts[mode], 1638) << mode;
        EXPECT_LE(counts[mode], 1639) << mode;
    }
}

TEST_F(KitRandom, EachCallTakesExactlyOneValue) {
    int calls = 0;
    setRandomSource([&] { return calls++ % 32768; });
    randomRange(1.0f, 21.0f);
    randomRange(-0.5f, 0.5f);
    randomRange(-0.01f, 0.01f);
    EXPECT_EQ(calls, 3);
}

TEST_F(KitRandom, AnEmptySourceRestoresTheGenerator) {
    seedRandom(42);
    int first = nextRandom();
    setRandomSource([] { return 7; });
    EXPECT_EQ(nextRandom(), 7);
    setRandomSource(nullptr);
    seedRandom(42);
    EXPECT_EQ(nextRandom(), first);
}

TEST_F(KitRandom, SeedingReproducesTheSequence) {
    seedRandom(12345);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(nextRandom());
    seedRandom(12345);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(nextRandom(), first[i]) << i;
    seedRandom(12346);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += nextRandom() == first[i];
    EXPECT_LT(same, 5);
}

TEST_F(KitRandom, ValuesAreFifteenBitsAndEvenlySpread) {
    // A chi-square test over 64 bins of 512 values each; 99.9 % of runs of
    // a uniform source stay under 104 with 63 degrees of freedom.
    seedRandom(2024);
    const int bins = 64, draws = 64 * 4096;
    std::vector<int> counts(bins, 0);
    for (int i = 0; i < draws; ++i) {
        int r = nextRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        ++counts[r / 512];
    }
    double expected = draws / static_cast<double>(bins), chiSquare = 0;
    for (int c : counts) chiSquare += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chiSquare, 104.0);
}

TEST_F(KitRandom, ReachesBothEndsOfTheRange) {
    seedRandom(1);
    bool sawZero = false, sawTop = false;
    for (int i = 0; i < 1 << 22 && !(sawZero && sawTop); ++i) {
        int r = nextRandom();
        sawZero |= r == 0;
        sawTop |= r == 32767;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawTop);
}

}  // namespace
