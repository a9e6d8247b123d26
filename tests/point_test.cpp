// Trivec as a value: construction, assignment and exchange, arithmetic,
// length, normalisation, angle, cross product, absolute value and the IEEE
// results of the exceptional cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "Trivec.h"
#include "bits.h"

namespace {

const float inf = std::numeric_limits<float>::infinity();

// The legs of the Pythagorean triple 492405, 16775812, 16783037. The odd
// hypotenuse needs 25 bits: a root exactly on it ties to even (16783036), and
// anything slightly above it rounds up (16783038).
const float legA = 492405.0f;
const float legB = 16775812.0f;

}  // namespace

static_assert(sizeof(Trivec) == 3 * sizeof(float), "three floats and nothing else");
static_assert(std::is_standard_layout<Trivec>::value && !std::is_polymorphic<Trivec>::value,
              "a plain value with public fields");
static_assert(offsetof(Trivec, x) == 0 && offsetof(Trivec, y) == 4 && offsetof(Trivec, z) == 8,
              "fields in the order x, y, z");

TEST(TrivecConstruction, StoresItsArgumentsBitForBit) {
    const float payloadNaN = floatOfBits(0x7fc12345u);
    const float subnormal = floatOfBits(0x00000003u);
    struct Case {
        const char* name;
        Trivec built;
        Trivec expected;  // built field by field, bypassing every constructor but the 3-value one
    } cases[] = {
        {"default is three positive zeros", Trivec(), Trivec(0.0f, 0.0f, 0.0f)},
        {"one value, negative zero", Trivec(-0.0f), Trivec(-0.0f, -0.0f, -0.0f)},
        {"one value", Trivec(2.5f), Trivec(2.5f, 2.5f, 2.5f)},
        {"two values, z positive zero", Trivec(-0.0f, 7.0f), Trivec(-0.0f, 7.0f, 0.0f)},
        {"three values", Trivec(payloadNaN, subnormal, -inf), Trivec(payloadNaN, subnormal, -inf)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED_FORMAT2(sameBits, c.built, c.expected);
    }
    Trivec p(payloadNaN, subnormal, -0.0f);
    EXPECT_EQ(bitsOf(p.x), 0x7fc12345u);
    EXPECT_EQ(bitsOf(p.y), 0x00000003u);
    EXPECT_EQ(bitsOf(p.z), 0x80000000u);
    EXPECT_FALSE(std::signbit(Trivec().x) || std::signbit(Trivec().y) || std::signbit(Trivec().z));
    EXPECT_FALSE(std::signbit(Trivec(1.0f, 2.0f).z));
}

TEST(TrivecAssignment, CopyAndSetAreBitForBit) {
    const Trivec odd(floatOfBits(0xffc00001u), -0.0f, floatOfBits(0x00000001u));
    Trivec copied = odd;
    EXPECT_PRED_FORMAT2(sameBits, copied, odd);
    Trivec assigned(1.0f, 2.0f, 3.0f);
    assigned = odd;
    EXPECT_PRED_FORMAT2(sameBits, assigned, odd);

    Trivec fromPoint(1.0f, 2.0f, 3.0f);
    fromPoint.set(odd);
    EXPECT_PRED_FORMAT2(sameBits, fromPoint, odd);
    Trivec fromValues(1.0f, 2.0f, 3.0f);
    fromValues.set(odd.x, odd.y, odd.z);
    EXPECT_PRED_FORMAT2(sameBits, fromValues, odd);

    Trivec self(4.0f, -0.0f, 6.0f);
    self.set(self);
    EXPECT_PRED_FORMAT2(sameBits, self, Trivec(4.0f, -0.0f, 6.0f));
}

TEST(TrivecSwap, ExchangesBothPoints) {
    Trivec a(1.0f, -0.0f, 3.0f);
    Trivec b(4.0f, 5.0f, floatOfBits(0x7fc00abcu));
    a.swap(b);
    EXPECT_PRED_FORMAT2(sameBits, a, Trivec(4.0f, 5.0f, floatOfBits(0x7fc00abcu)));
    EXPECT_PRED_FORMAT2(sameBits, b, Trivec(1.0f, -0.0f, 3.0f));

    Trivec self(7.0f, 8.0f, 9.0f);
    self.swap(self);
    EXPECT_PRED_FORMAT2(sameBits, self, Trivec(7.0f, 8.0f, 9.0f));
}

// Each binary operator and its compound twin give the same correctly rounded
// components; the left operand is always this point.
TEST(TrivecArithmetic, ComponentWiseAndCorrectlyRounded) {
    const Trivec a(5.0f, 5.0f, 5.0f);
    const Trivec b(1.0f, 2.0f, 3.0f);
    const Trivec thirds(1.0f, 5.0f, -7.0f);
    // 1 + 2^-24 lies halfway between 1 and its successor and ties to even;
    // 1 + 2^-24 + 2^-47 is just above and rounds up.
    const Trivec near1(1.0f, 1.0f, 0.0f);
    const Trivec tiny(0x1p-24f, 0x1p-24f + 0x1p-47f, -0.0f);
    struct Case {
        const char* name;
        Trivec result;
        Trivec compound;
        Trivec expected;
    } cases[] = {
        {"plus", a + b, Trivec(a) += b, Trivec(6.0f, 7.0f, 8.0f)},
        {"plus rounds once to nearest even", near1 + tiny, Trivec(near1) += tiny,
         Trivec(1.0f, 0x1.000002p+0f, 0.0f)},
        {"minus is this point minus p", a - b, Trivec(a) -= b, Trivec(4.0f, 3.0f, 2.0f)},
        {"times a number", b * 2.5f, Trivec(b) *= 2.5f, Trivec(2.5f, 5.0f, 7.5f)},
        {"times a point", a * b, Trivec(a) *= b, Trivec(5.0f, 10.0f, 15.0f)},
        {"times a point rounds", Trivec(1.0f + 0x1p-12f) * Trivec(1.0f + 0x1p-12f),
         Trivec(1.0f + 0x1p-12f) *= Trivec(1.0f + 0x1p-12f), Trivec(1.0f + 0x1p-11f)},
        // Multiplying by a rounded 1/3 would give 0x1.aaaaacp+0 and -0x1.2aaaacp+1.
        {"divided by a number, true division", thirds / 3.0f, Trivec(thirds) /= 3.0f,
         Trivec(0x1.555556p-2f, 0x1.aaaaaap+0f, -0x1.2aaaaap+1f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED_FORMAT2(sameBits, c.result, c.expected);
        EXPECT_PRED_FORMAT2(sameBits, c.compound, c.expected);
    }
    EXPECT_PRED_FORMAT2(sameBits, a, Trivec(5.0f, 5.0f, 5.0f));
    EXPECT_PRED_FORMAT2(sameBits, b, Trivec(1.0f, 2.0f, 3.0f));
}

TEST(TrivecArithmetic, APointCombinedWithItself) {
    Trivec doubled(1.5f, -2.0f, 3.0f);
    doubled += doubled;
    EXPECT_PRED_FORMAT2(sameBits, doubled, Trivec(3.0f, -4.0f, 6.0f));
    Trivec squared(1.5f, -2.0f, 3.0f);
    squared *= squared;
    EXPECT_PRED_FORMAT2(sameBits, squared, Trivec(2.25f, 4.0f, 9.0f));
    Trivec zeroed(1.5f, -2.0f, 3.0f);
    zeroed -= zeroed;
    EXPECT_PRED_FORMAT2(sameBits, zeroed, Trivec(0.0f, 0.0f, 0.0f));
}

TEST(TrivecArithmetic, DivisionByZeroGivesTheIeeeValues) {
    const Trivec p(1.0f, -1.0f, 0.0f);
    struct Case {
        const char* name;
        float divisor;
        Trivec expectedFinite;  // x and y; z is NaN in every case
    } cases[] = {
        {"by +0", 0.0f, Trivec(inf, -inf, 0.0f)},
        {"by -0", -0.0f, Trivec(-inf, inf, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trivec divided = p / c.divisor;
        Trivec inPlace = p;
        inPlace /= c.divisor;
        for (const Trivec& q : {divided, inPlace}) {
            EXPECT_EQ(q.x, c.expectedFinite.x);
            EXPECT_EQ(q.y, c.expectedFinite.y);
            EXPECT_TRUE(std::isnan(q.z));
        }
    }
}

TEST(TrivecLength, RoundsTheExtendedRootOnce) {
    struct Case {
        const char* name;
        Trivec point;
        float expected;
    } cases[] = {
        {"3-4-5", Trivec(3.0f, 4.0f, 0.0f), 5.0f},
        {"root of 3", Trivec(1.0f, 1.0f, 1.0f), 1.73205077648162841796875f},
        {"signs do not matter", Trivec(-3.0f, 0.0f, -4.0f), 5.0f},
        {"zero", Trivec(), 0.0f},
        // s * s overflows single precision but not the extended square.
        {"square beyond single range", Trivec(2e19f, 0.0f, 0.0f), 2e19f},
        {"length itself beyond single range", Trivec(3e38f, 3e38f, 0.0f), inf},
        // The root of the exact square of the hypotenuse ties to even.
        {"root on a tie", Trivec(legA, legB, 0.0f), 16783036.0f},
        // z * z = 2^-8 lifts the root off the tie; the sum needs 57 bits, so
        // rounding the squares or the sum to float or to double, or taking
        // the root in double, loses it and gives 16783036.
        {"tiny z square kept", Trivec(legA, legB, 0x1p-4f), 16783038.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.point.length(), c.expected);
    }
}

TEST(TrivecNormalize, DividesByTheRoundedLength) {
    struct Case {
        const char* name;
        Trivec point;
        Trivec expected;
    } cases[] = {
        {"3-4-5", Trivec(3.0f, 4.0f, 0.0f),
         Trivec(0.60000002384185791015625f, 0.800000011920928955078125f, 0.0f)},
        // Worked out in python3 with fractions and integer square roots: the
        // root rounded to 64 bits, then to float, each field divided by it
        // and rounded once. Times the rounded reciprocal, x would be
        // 0x1.8fce0ap-1 (also what the unrounded root gives).
        {"length of root 41, rounded", Trivec(5.0f, 4.0f, 0.0f), Trivec(0x1.8fce08p-1f, 0x1.3fd808p-1f, 0.0f)},
        // Length exactly 7: times the rounded 1/7, y and z would end in ...70p.
        {"length 7, true divisions", Trivec(2.0f, 3.0f, 6.0f),
         Trivec(0x1.24924ap-2f, 0x1.b6db6ep-2f, 0x1.b6db6ep-1f)},
        // z enters the length; times the reciprocal, x would be 0x1.6a09e8p-1.
        {"with z", Trivec(5.0f, 4.0f, 3.0f), Trivec(0x1.6a09e6p-1f, 0x1.21a186p-1f, 0x1.b27248p-2f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trivec p = c.point;
        p.normalize();
        EXPECT_PRED_FORMAT2(sameBits, p, c.expected);
    }

    Trivec zero;
    zero.normalize();
    EXPECT_TRUE(std::isnan(zero.x) && std::isnan(zero.y) && std::isnan(zero.z));

    // The length rounds to infinity: the fields become zeros with their signs.
    Trivec huge(-3e38f, 3e38f, 0.0f);
    huge.normalize();
    EXPECT_PRED_FORMAT2(sameBits, huge, Trivec(-0.0f, 0.0f, 0.0f));
}

TEST(TrivecAngleBetween, ArcCosineOfTheRawDotProduct) {
    struct Case {
        const char* name;
        Trivec a, b;
        float expected;
    } cases[] = {
        {"right angle", Trivec(1.0f, 0.0f, 0.0f), Trivec(0.0f, 1.0f, 0.0f), 1.57079637050628662109375f},
        {"with itself", Trivec(1.0f, 0.0f, 0.0f), Trivec(1.0f, 0.0f, 0.0f), 0.0f},
        {"opposite", Trivec(0.0f, 0.0f, 1.0f), Trivec(0.0f, 0.0f, -1.0f), (float)std::acos(-1.0)},
        // Rounding the three products, or their sums, to float first changes
        // the dot product enough to move the result by two places.
        {"products kept in extended",
         Trivec(0x1.97badp-3f, -0x1.14c9ap-5f, -0x1.c6fd7ap-1f),
         Trivec(0x1.221bdp-1f, -0x1.4b006p-5f, -0x1.d20478p-1f), 0x1.946eacp-2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.angleBetween(c.b), c.expected);
    }
    // Not normalised: a dot product of 2 is outside the arc cosine's domain.
    EXPECT_TRUE(std::isnan(Trivec(2.0f, 0.0f, 0.0f).angleBetween(Trivec(1.0f, 0.0f, 0.0f))));
}

TEST(TrivecCross, ThisPointCrossP) {
    struct Case {
        const char* name;
        Trivec a, b;
        Trivec expected;
    } cases[] = {
        {"x cross y", Trivec(1.0f, 0.0f, 0.0f), Trivec(0.0f, 1.0f, 0.0f), Trivec(0.0f, 0.0f, 1.0f)},
        {"y cross x", Trivec(0.0f, 1.0f, 0.0f), Trivec(1.0f, 0.0f, 0.0f), Trivec(0.0f, 0.0f, -1.0f)},
        {"y cross z", Trivec(0.0f, 1.0f, 0.0f), Trivec(0.0f, 0.0f, 1.0f), Trivec(1.0f, 0.0f, 0.0f)},
        {"general", Trivec(1.0f, 2.0f, 3.0f), Trivec(4.0f, 5.0f, 6.0f), Trivec(-3.0f, 6.0f, -3.0f)},
        {"itself", Trivec(1.5f, -2.25f, 7.0f), Trivec(1.5f, -2.25f, 7.0f), Trivec(0.0f, 0.0f, 0.0f)},
        // z' = (1 + 2^-12)^2 + 2^-60 = 1 + 2^-11 + 2^-24 + 2^-60, just above a
        // tie: only the extended difference keeps the 2^-60 and rounds up;
        // in float or double it ties to even, 1 + 2^-11.
        {"difference kept in extended", Trivec(1.0f + 0x1p-12f, 0x1p-30f, 0.0f),
         Trivec(-0x1p-30f, 1.0f + 0x1p-12f, 0.0f), Trivec(0.0f, 0.0f, 0x1.002002p+0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trivec ab = c.a.cross(c.b);
        EXPECT_EQ(ab.x, c.expected.x);
        EXPECT_EQ(ab.y, c.expected.y);
        EXPECT_EQ(ab.z, c.expected.z);
        Trivec ba = c.b.cross(c.a);
        EXPECT_EQ(ba.x, -ab.x);
        EXPECT_EQ(ba.y, -ab.y);
        EXPECT_EQ(ba.z, -ab.z);
    }
}

TEST(TrivecAbsolute, ClearsEverySignBitAndNothingElse) {
    const float negativeNaN = floatOfBits(0xffc01234u);
    struct Case {
        const char* name;
        Trivec point;
        Trivec expected;
    } cases[] = {
        {"zero, negative, positive", Trivec(-0.0f, -2.0f, 3.0f), Trivec(0.0f, 2.0f, 3.0f)},
        {"infinities", Trivec(-inf, inf, -0x1p-149f), Trivec(inf, inf, 0x1p-149f)},
        {"NaN keeps its payload", Trivec(negativeNaN, 1.0f, -1.0f),
         Trivec(floatOfBits(0x7fc01234u), 1.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trivec before = c.point;
        EXPECT_PRED_FORMAT2(sameBits, c.point.absolute(), c.expected);
        EXPECT_PRED_FORMAT2(sameBits, c.point, before);
    }
    EXPECT_FALSE(std::signbit(Trivec(-0.0f, -0.0f, -0.0f).absolute().x));
}
