// Helpers of the update and motion-mode tests: a scripted generator that
// counts its draws, bit-exact point comparison, and a table-case runner.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Trivec.h"
#include "TrivecQueue.h"
#include "motionModes.h"

class ofAppHeadlessWindow;

// While alive, the kit's generator yields these values in order (0 once they
// run out) and counts every value taken.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> values = {});
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int draws() const { return draws_; }

private:
    std::vector<int> values_;
    int draws_ = 0;
};

// The process's one headless window, opened anew at this size with an empty
// query log that records from now on.
ofAppHeadlessWindow& openHeadless(int width = 1024, int height = 768);

// randomRange(low, high) for the generator value k, from its stated steps.
float rangeValue(float low, float high, int k);

// Same bits in every coordinate of every point, in order.
::testing::AssertionResult samePoints(const TrivecQueue& actual, const std::vector<Trivec>& expected);
::testing::AssertionResult samePoint(const Trivec& actual, const Trivec& expected);

// One run of one mode over a stroke, on a headless window of the given size.
struct ModeCase {
    const char* name;
    int mode;
    std::vector<Trivec> before;
    std::vector<Trivec> after;
    ModeInputs in = {};
    std::vector<int> randoms = {};  // exactly the values the run must take
    std::string queries = "";       // the window-size queries, 'W' or 'H', in order
    int width = 1024;
    int height = 768;
};

// Runs the case through runMode and checks points, draws and queries.
void expectModeCase(const ModeCase& c);
