// Bit patterns of floats and points.
#include "bits.h"

#include <cstdio>
#include <cstring>

uint32_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

float floatOfBits(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

bool sameBits(const Trivec& a, const Trivec& b) {
    return bitsOf(a.x) == bitsOf(b.x) && bitsOf(a.y) == bitsOf(b.y) && bitsOf(a.z) == bitsOf(b.z);
}

testing::AssertionResult sameBits(const char* actualText, const char* expectedText, Trivec actual,
                                  Trivec expected) {
    if (sameBits(actual, expected)) return testing::AssertionSuccess();
    char text[256];
    std::snprintf(text, sizeof text, "%s is (%a, %a, %a), %s is (%a, %a, %a)", actualText,
                  (double)actual.x, (double)actual.y, (double)actual.z, expectedText,
                  (double)expected.x, (double)expected.y, (double)expected.z);
    return testing::AssertionFailure() << text;
}
