// Helpers of the update and motion-mode tests: a table-case runner, with
// the scripted generator and exact points.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Trivec.h"
#include "TrivecQueue.h"
#include "bits.h"
#include "headlessSketch.h"
#include "motionModes.h"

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
