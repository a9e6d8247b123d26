// The program's one generator: a linear congruential generator whose high
// bits give 15-bit values, and randomRange over it.
#include "ofRandom.h"

#include <utility>

namespace {

unsigned state = 1;
std::function<int()> source;

}  // namespace

void seedRandom(unsigned seed) { state = seed; }

int nextRandom() {
    if (source) return source();
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

float randomRange(float low, float high) {
    // Three roundings to float: the difference, the product, the sum. The
    // division by 32768 is exact. Float arithmetic rounds each step once,
    // which is what extended intermediates rounded to float would give
    // (64 significand bits are enough for double rounding to be harmless).
    float difference = high - low;
    float product = static_cast<float>(nextRandom()) * difference;
    return low + product / 32768.0f;
}

void setRandomSource(std::function<int()> newSource) { source = std::move(newSource); }
