// The wall-clock budgets of the tests that wait for something. Each is
// sized for a loaded machine, not measured on an idle one; a slower machine
// raises them all at once with SKETCH_TEST_TIME_SCALE, a whole number
// (default 1).
#pragma once

#include <cstdlib>

inline int timeScale() {
    static const int scale = [] {
        const char* text = std::getenv("SKETCH_TEST_TIME_SCALE");
        int value = text ? std::atoi(text) : 1;
        return value > 1 ? value : 1;
    }();
    return scale;
}

// A budget of the given seconds on this machine.
inline double budget(double seconds) { return seconds * timeScale(); }
