// The program's one pseudo-random generator: 15-bit values, 0 to 32767, and
// randomRange over it. Inline, since the motion modes draw per stroke point.
#pragma once

#include <functional>

namespace ofRandomDetail {
// A linear congruential generator whose high bits give the values.
inline unsigned state = 1;
// Set only by tests (setRandomSource); consulted before every draw.
inline bool scripted = false;
int scriptedValue();
}  // namespace ofRandomDetail

void seedRandom(unsigned seed);

// The next value, 0 to 32767, evenly spread.
inline int nextRandom() {
    using namespace ofRandomDetail;
    if (scripted) return scriptedValue();
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

// low + r * (high - low) / 32768 for the next value r; the difference, the
// product and the result each rounded to float. In [low, high) for low < high.
inline float randomRange(float low, float high) {
    // Three roundings to float: the difference, the product, the sum. The
    // division by 32768 is exact. Float arithmetic rounds each step once,
    // which is what extended intermediates rounded to float would give
    // (64 significand bits are enough for double rounding to be harmless).
    float difference = high - low;
    float product = static_cast<float>(nextRandom()) * difference;
    return low + product / 32768.0f;
}

// Tests: every later value comes from source; an empty function restores
// the generator.
void setRandomSource(std::function<int()> source);
