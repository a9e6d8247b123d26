// Bit patterns of floats and points, and the exact comparisons built on them.
#include "bits.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Prints each coordinate with 9 significant digits, enough that two different finite floats never
// print the same; a sign of zero shows as "-0", but NaN payloads do not show.
std::string show(const Trivec& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.9g, %.9g, %.9g)", p.x, p.y, p.z);
    return text;
}

}  // namespace

uint32_t bitsOf(float f) {
    uint32_t u;
    // Copies the float's object representation into an integer of the same size, so the bits are
    // read without reading a float through a uint32_t pointer.
    std::memcpy(&u, &f, sizeof u);
    return u;
}

float floatOfBits(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

std::vector<uint32_t> bitsOf(const TrivecQueue& points) {
    std::vector<uint32_t> bits;
    for (const Trivec& p : points) {
        // Three entries per point, so point i's x sits at index 3i, its y at 3i + 1 and its z at
        // 3i + 2.
        for (float v : {p.x, p.y, p.z}) bits.push_back(bitsOf(v));
    }
    return bits;
}

std::vector<uint32_t> bitsOf(std::initializer_list<Trivec> points) { return bitsOf(TrivecQueue(points)); }

bool sameBits(const Trivec& a, const Trivec& b) {
    // Compares patterns, not values: 0.0f and -0.0f differ here though == calls them equal, and
    // two NaNs match only when their bits match.
    return bitsOf(a.x) == bitsOf(b.x) && bitsOf(a.y) == bitsOf(b.y) && bitsOf(a.z) == bitsOf(b.z);
}

testing::AssertionResult sameBits(const char* actualText, const char* expectedText, Trivec actual,
                                  Trivec expected) {
    if (sameBits(actual, expected)) return testing::AssertionSuccess();
    char text[256];
    // %a prints each value exactly, in hexadecimal; the casts give printf the double that %a
    // expects.
    std::snprintf(text, sizeof text, "%s is (%a, %a, %a), %s is (%a, %a, %a)", actualText,
                  (double)actual.x, (double)actual.y, (double)actual.z, expectedText,
                  (double)expected.x, (double)expected.y, (double)expected.z);
    return testing::AssertionFailure() << text;
}

::testing::AssertionResult samePoint(const Trivec& actual, const Trivec& expected) {
    if (sameBits(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << show(actual) << " is not " << show(expected);
}

::testing::AssertionResult samePoints(const TrivecQueue& actual, const std::vector<Trivec>& expected) {
    // Sizes are checked first, so actual[i] below stays in range.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points, expected " << expected.size();
    for (size_t i = 0; i < expected.size(); ++i) {
        // Stops at the first point that differs and names its index.
        if (!sameBits(actual[i], expected[i]))
            return ::testing::AssertionFailure()
                   << "point " << i << ": " << show(actual[i]) << " is not " << show(expected[i]);
    }
    return ::testing::AssertionSuccess();
}
