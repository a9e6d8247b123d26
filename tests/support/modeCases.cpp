// Helpers of the update and motion-mode tests (see modeCases.h).
#include "modeCases.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "bits.h"
#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "ofRandom.h"

ScriptedRandom::ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {
    setRandomSource([this] {
        const int k = draws_ < (int)values_.size() ? values_[draws_] : 0;
        ++draws_;
        return k;
    });
}

ScriptedRandom::~ScriptedRandom() { setRandomSource({}); }

ofAppHeadlessWindow& openHeadless(int width, int height) {
    // One window for the whole process, so the kit never holds a stale one.
    static ofAppHeadlessWindow window;
    openWindow(&window, width, height, 0);
    window.queryLog.clear();
    window.recordQueries = true;
    return window;
}

float rangeValue(float low, float high, int k) {
    const float difference = (float)((long double)high - low);
    const float product = (float)((long double)k * difference);
    return (float)(low + (long double)product / 32768);
}

namespace {

std::string show(const Trivec& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.9g, %.9g, %.9g)", p.x, p.y, p.z);
    return text;
}

}  // namespace

::testing::AssertionResult samePoint(const Trivec& actual, const Trivec& expected) {
    if (sameBits(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << show(actual) << " is not " << show(expected);
}

::testing::AssertionResult samePoints(const TrivecQueue& actual, const std::vector<Trivec>& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points, expected " << expected.size();
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!sameBits(actual[i], expected[i]))
            return ::testing::AssertionFailure()
                   << "point " << i << ": " << show(actual[i]) << " is not " << show(expected[i]);
    }
    return ::testing::AssertionSuccess();
}

void expectModeCase(const ModeCase& c) {
    SCOPED_TRACE(c.name);
    ofAppHeadlessWindow& window = openHeadless(c.width, c.height);
    TrivecQueue stroke(c.before.begin(), c.before.end());
    {
        ScriptedRandom random(c.randoms);
        runMode(c.mode, stroke, c.in);
        EXPECT_EQ(random.draws(), (int)c.randoms.size());
    }
    EXPECT_EQ(window.queryLog, c.queries);
    EXPECT_TRUE(samePoints(stroke, c.after));
}
