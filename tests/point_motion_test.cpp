// Trivec's motions: rotations about a pivot in the three planes, interpolation,
// distance, direction, and the two composite moves stepToward and jumpPast.
// Expected values follow the rounding steps exactly, on this C library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Trivec.h"
#include "bits.h"

namespace {

const float halfPi = 0x1.921fb6p+0f;  // pi / 2 rounded to float
const float pi = 0x1.921fb6p+1f;

// Legs of the triple 492405, 16775812, 16783037: a root exactly on the odd
// hypotenuse ties to even (16783036); slightly above it rounds up (16783038).
const float legA = 492405.0f;
const float legB = 16775812.0f;

enum class Plane { Z, Y, X };

Trivec rotated(Plane plane, Trivec p, float a, Trivec c) {
    switch (plane) {
        case Plane::Z: return p.rotatedZ(a, c);
        case Plane::Y: return p.rotatedY(a, c);
        case Plane::X: return p.rotatedX(a, c);
    }
    return p;
}

Trivec rotatedAboutOrigin(Plane plane, Trivec p, float a) {
    switch (plane) {
        case Plane::Z: return p.rotatedZ(a);
        case Plane::Y: return p.rotatedY(a);
        case Plane::X: return p.rotatedX(a);
    }
    return p;
}

void rotateInPlace(Plane plane, Trivec& p, float a, Trivec c) {
    switch (plane) {
        case Plane::Z: p.rotateZ(a, c); break;
        case Plane::Y: p.rotateY(a, c); break;
        case Plane::X: p.rotateX(a, c); break;
    }
}

struct RotationCase {
    const char* name;
    Plane plane;
    Trivec point;
    Trivec pivot;
    float angle;
    Trivec expected;
};

}  // namespace

// Ideal results, to single-precision error: a positive angle turns the cosine
// axis toward the sine axis (on the screen, y down, that is clockwise).
TEST(TrivecRotation, QuarterTurnsTurnTheCosineAxisTowardTheSineAxis) {
    const RotationCase cases[] = {
        {"Z: right of the pivot goes below", Plane::Z, Trivec(10.0f, 0.0f, 0.0f), Trivec(), halfPi,
         Trivec(0.0f, 10.0f, 0.0f)},
        {"Z: negative angle goes above", Plane::Z, Trivec(10.0f, 0.0f, 0.0f), Trivec(), -halfPi,
         Trivec(0.0f, -10.0f, 0.0f)},
        {"Z: about a pivot", Plane::Z, Trivec(13.0f, 4.0f, 0.0f), Trivec(3.0f, 4.0f, 0.0f), halfPi,
         Trivec(3.0f, 14.0f, 0.0f)},
        {"Y: x toward z", Plane::Y, Trivec(1.0f, 0.0f, 0.0f), Trivec(), halfPi,
         Trivec(0.0f, 0.0f, 1.0f)},
        {"Y: z toward -x", Plane::Y, Trivec(0.0f, 0.0f, 1.0f), Trivec(), halfPi,
         Trivec(-1.0f, 0.0f, 0.0f)},
        {"X: z toward y", Plane::X, Trivec(0.0f, 0.0f, 1.0f), Trivec(), halfPi,
         Trivec(0.0f, 1.0f, 0.0f)},
        {"X: y toward -z", Plane::X, Trivec(0.0f, 1.0f, 0.0f), Trivec(), halfPi,
         Trivec(0.0f, 0.0f, -1.0f)},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Trivec r = rotated(c.plane, c.point, c.angle, c.pivot);
        EXPECT_NEAR(r.x, c.expected.x, 1e-6);
        EXPECT_NEAR(r.y, c.expected.y, 1e-6);
        EXPECT_NEAR(r.z, c.expected.z, 1e-6);
    }
}

// Bit-exact results of the polar steps: offsets and radius in extended, radius
// and angle narrowed, each product narrowed before the pivot is added back.
TEST(TrivecRotation, FollowsThePolarRoundingSteps) {
    const RotationCase cases[] = {
        // x is r cos(float(pi/2)), not 0.
        {"Z quarter turn", Plane::Z, Trivec(10.0f, 0.0f, 0.0f), Trivec(), halfPi,
         Trivec(-0x1.d558f4p-22f, 10.0f, 0.0f)},
        {"Z quarter turn about a pivot", Plane::Z, Trivec(13.0f, 4.0f, 0.0f), Trivec(3.0f, 4.0f, 0.0f),
         halfPi, Trivec(0x1.7ffffcp+1f, 14.0f, 0.0f)},
        {"Y quarter turn", Plane::Y, Trivec(1.0f, 0.0f, 0.0f), Trivec(), halfPi,
         Trivec(-0x1.777a5cp-25f, 0.0f, 1.0f)},
        {"X quarter turn", Plane::X, Trivec(0.0f, 0.0f, 1.0f), Trivec(), halfPi,
         Trivec(0.0f, 1.0f, -0x1.777a5cp-25f)},
        // The coordinate outside the plane is its own value plus the pivot's.
        {"Z adds the pivot's z with no turn", Plane::Z, Trivec(10.0f, 0.0f, 3.0f),
         Trivec(0.0f, 0.0f, 2.0f), 0.0f, Trivec(10.0f, 0.0f, 5.0f)},
        {"Y adds the pivot's y with no turn", Plane::Y, Trivec(10.0f, 3.0f, 0.0f),
         Trivec(0.0f, 7.0f, 0.0f), 0.0f, Trivec(10.0f, 10.0f, 0.0f)},
        {"X adds the pivot's x with no turn", Plane::X, Trivec(3.0f, 0.0f, 10.0f),
         Trivec(4.0f, 0.0f, 0.0f), 0.0f, Trivec(7.0f, 0.0f, 10.0f)},
        // r = 0: atan2(0, 0) is 0 and the point lands on the pivot in the plane.
        {"Z on the pivot", Plane::Z, Trivec(3.0f, 4.0f, 1.0f), Trivec(3.0f, 4.0f, 9.0f), 1.0f,
         Trivec(3.0f, 4.0f, 10.0f)},
        // Turned back onto the x axis, x shows the radius. The offset
        // legB + 2^-34 needs 58 bits: narrowed to float or double the radius
        // ties to even at 16783036; kept, it rounds up to 16783038. Left
        // unnarrowed, r * cos t would fall just below the tie instead.
        {"Z radius from extended offsets, then narrowed", Plane::Z, Trivec(legA, legB, 0.0f),
         Trivec(0.0f, -0x1p-34f, 0.0f), -0x1.8a9ca4p+0f, Trivec(16783038.0f, 0x1.9e977ep-2f, 0.0f)},
        // atan2 + a lands within 2^-52 of a float tie: the double sum ties
        // and rounds the other way; the extended sum does not.
        {"Z angle summed in extended", Plane::Z, Trivec(1.0f, 0x1.8eaf02p+0f, 0.0f),
         Trivec(0.0f, 0x1.6a5344p-31f, 0.0f), 0x1.80007cp+1f,
         Trivec(-0x1.35b1e8p+0f, -0x1.66925cp+0f, 0.0f)},
        // Each of the next three gives different bits if, respectively, r is
        // not narrowed, t is not narrowed, or r cos t and r sin t are not
        // narrowed before the pivot is added.
        {"Z radius narrowed", Plane::Z, Trivec(-0x1.a7b114p+8f, -0x1.10a932p+8f, 0.0f),
         Trivec(0x1.17eb34p+8f, -0x1.6a0e38p+7f, 0.0f), -0x1.b97b9p-1f,
         Trivec(-0x1.ef0528p+7f, 0x1.259cbap+8f, 0.0f)},
        {"Z angle narrowed", Plane::Z, Trivec(0x1.de391p+8f, 0x1.beee3p+7f, 0.0f),
         Trivec(-0x1.63522p+5f, 0x1.ddfd5p+8f, 0.0f), -0x1.580a88p+1f,
         Trivec(-0x1.38de18p+9f, 0x1.dda74p+8f, 0.0f)},
        {"Z products narrowed", Plane::Z, Trivec(-0x1.4282ep+6f, -0x1.cf1f3cp+7f, 0.0f),
         Trivec(-0x1.e416f2p+8f, -0x1.e16p-4f, 0.0f), 0x1.8e094p-2f,
         Trivec(-0x1.702c4p+4f, -0x1.eb1736p+5f, 0.0f)},
        // The same offsets in the other planes: cosine axis x in Y, z in X.
        {"Y radius narrowed", Plane::Y, Trivec(-0x1.a7b114p+8f, 5.0f, -0x1.10a932p+8f),
         Trivec(0x1.17eb34p+8f, 2.0f, -0x1.6a0e38p+7f), -0x1.b97b9p-1f,
         Trivec(-0x1.ef0528p+7f, 7.0f, 0x1.259cbap+8f)},
        {"Y angle narrowed", Plane::Y, Trivec(0x1.de391p+8f, 5.0f, 0x1.beee3p+7f),
         Trivec(-0x1.63522p+5f, 2.0f, 0x1.ddfd5p+8f), -0x1.580a88p+1f,
         Trivec(-0x1.38de18p+9f, 7.0f, 0x1.dda74p+8f)},
        {"X radius narrowed", Plane::X, Trivec(5.0f, -0x1.10a932p+8f, -0x1.a7b114p+8f),
         Trivec(2.0f, -0x1.6a0e38p+7f, 0x1.17eb34p+8f), -0x1.b97b9p-1f,
         Trivec(7.0f, 0x1.259cbap+8f, -0x1.ef0528p+7f)},
        {"X products narrowed", Plane::X, Trivec(5.0f, -0x1.cf1f3cp+7f, -0x1.4282ep+6f),
         Trivec(2.0f, -0x1.e16p-4f, -0x1.e416f2p+8f), 0x1.8e094p-2f,
         Trivec(7.0f, -0x1.eb1736p+5f, -0x1.702c4p+4f)},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Trivec before = c.point;
        EXPECT_PRED_FORMAT2(sameBits, rotated(c.plane, c.point, c.angle, c.pivot), c.expected);
        EXPECT_PRED_FORMAT2(sameBits, c.point, before);
        Trivec inPlace = c.point;
        rotateInPlace(c.plane, inPlace, c.angle, c.pivot);
        EXPECT_PRED_FORMAT2(sameBits, inPlace, c.expected);
    }
}

// The pivot is a copy taken before anything is written: the offsets are zero,
// so the point stays put in the plane and its outside coordinate doubles.
TEST(TrivecRotation, AboutACopyOfItself) {
    const struct {
        Plane plane;
        Trivec expected;
    } planes[] = {
        {Plane::Z, Trivec(5.0f, 6.0f, 14.0f)},
        {Plane::Y, Trivec(5.0f, 12.0f, 7.0f)},
        {Plane::X, Trivec(10.0f, 6.0f, 7.0f)},
    };
    for (const auto& p : planes) {
        for (float angle : {0.0f, 1.0f, -2.5f, 100.0f}) {
            SCOPED_TRACE(testing::Message() << "plane " << (int)p.plane << " angle " << angle);
            Trivec q(5.0f, 6.0f, 7.0f);
            rotateInPlace(p.plane, q, angle, q);
            EXPECT_PRED_FORMAT2(sameBits, q, p.expected);
        }
    }
}

TEST(TrivecRotation, AboutTheOriginIsAboutTrivecZero) {
    const Trivec points[] = {Trivec(10.0f, -3.0f, 2.0f), Trivec(-0x1.a7b114p+8f, 5.0f, 0x1.beee3p+7f)};
    for (Plane plane : {Plane::Z, Plane::Y, Plane::X}) {
        for (const Trivec& p : points) {
            for (float angle : {0.3f, -2.0f}) {
                SCOPED_TRACE(testing::Message() << "plane " << (int)plane << " angle " << angle);
                EXPECT_PRED_FORMAT2(sameBits, rotatedAboutOrigin(plane, p, angle),
                                    rotated(plane, p, angle, Trivec(0.0f)));
            }
        }
    }
    EXPECT_EQ(Trivec(10.0f, -3.0f, 2.0f).rotatedZ(0.3f).z, 2.0f);
    EXPECT_EQ(Trivec(10.0f, -3.0f, 2.0f).rotatedY(0.3f).y, -3.0f);
    EXPECT_EQ(Trivec(10.0f, -3.0f, 2.0f).rotatedX(0.3f).x, 10.0f);
}

TEST(TrivecInterpolation, PointPlusDifferenceTimesFraction) {
    const struct {
        const char* name;
        Trivec point, target;
        float t;
        Trivec expected;
    } cases[] = {
        {"fraction 0 is the point", Trivec(3.0f, 4.0f, 5.0f), Trivec(10.0f, 20.0f, 30.0f), 0.0f,
         Trivec(3.0f, 4.0f, 5.0f)},
        {"fraction 1 reaches whole-pixel targets", Trivec(3.0f, 4.0f, 5.0f),
         Trivec(10.0f, -20.0f, 30.0f), 1.0f, Trivec(10.0f, -20.0f, 30.0f)},
        {"halfway", Trivec(), Trivec(10.0f, 20.0f, 0.0f), 0.5f, Trivec(5.0f, 10.0f, 0.0f)},
        {"not clamped above 1", Trivec(), Trivec(10.0f, 20.0f, 0.0f), 2.0f, Trivec(20.0f, 40.0f, 0.0f)},
        {"not clamped below 0", Trivec(), Trivec(10.0f, 20.0f, 0.0f), -1.0f,
         Trivec(-10.0f, -20.0f, 0.0f)},
        // 2^-30 - 1 rounds to -1, so fraction 1 lands on 0, not on the target.
        {"difference narrowed", Trivec(1.0f, 0.0f, 0.0f), Trivec(0x1p-30f, 0.0f, 0.0f), 1.0f,
         Trivec(0.0f, 0.0f, 0.0f)},
        // (1 - t) p + t q, or an unnarrowed point + (q - p) t, gives -0x1.4e05dap+7.
        {"in that order, each step narrowed", Trivec(-0x1.d469ep+8f, 0.0f, 0.0f),
         Trivec(0x1.e914c4p+8f, 0.0f, 0.0f), 0x1.42563ap-2f, Trivec(-0x1.4e05dcp+7f, 0.0f, 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Trivec before = c.point;
        EXPECT_PRED_FORMAT2(sameBits, c.point.interpolated(c.target, c.t), c.expected);
        EXPECT_PRED_FORMAT2(sameBits, c.point, before);
        Trivec inPlace = c.point;
        inPlace.interpolate(c.target, c.t);
        EXPECT_PRED_FORMAT2(sameBits, inPlace, c.expected);
    }
    Trivec self(3.0f, 4.0f, 5.0f);
    self.interpolate(self, 0.3f);
    EXPECT_PRED_FORMAT2(sameBits, self, Trivec(3.0f, 4.0f, 5.0f));
}

TEST(TrivecDistance, RoundsTheExtendedRootOnceAndIsSymmetric) {
    const struct {
        const char* name;
        Trivec a, b;
        float expected;
    } cases[] = {
        {"3-4-12-13", Trivec(), Trivec(3.0f, 4.0f, 12.0f), 13.0f},
        {"to itself", Trivec(7.0f, -8.0f, 9.0f), Trivec(7.0f, -8.0f, 9.0f), 0.0f},
        {"squares beyond single range", Trivec(-1e19f, 0.0f, 0.0f), Trivec(1e19f, 0.0f, 0.0f),
         2.0f * 1e19f},
        // legB + 2^-34 needs 58 bits: a difference narrowed to float or double
        // puts the root on the tie at 16783036.
        {"x difference kept in extended", Trivec(-0x1p-34f, 0.0f, 0.0f), Trivec(legB, legA, 0.0f),
         16783038.0f},
        {"y difference kept in extended", Trivec(0.0f, -0x1p-34f, 0.0f), Trivec(legA, legB, 0.0f),
         16783038.0f},
        {"z difference kept in extended", Trivec(0.0f, 0.0f, -0x1p-34f), Trivec(legA, 0.0f, legB),
         16783038.0f},
        // The z square 2^-8 lifts the root off the tie; the sum needs 57 bits.
        {"squares and sum kept in extended", Trivec(), Trivec(legA, legB, 0x1p-4f), 16783038.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.distance(c.b), c.expected);
        EXPECT_EQ(c.b.distance(c.a), c.expected);
    }
}

TEST(TrivecAngleXY, DirectionToTheTargetInTheXYPlane) {
    const struct {
        const char* name;
        Trivec from, to;
        float expected;
    } cases[] = {
        {"straight below on the screen", Trivec(), Trivec(0.0f, 10.0f, 0.0f), halfPi},
        {"straight above", Trivec(), Trivec(0.0f, -10.0f, 0.0f), -halfPi},
        {"to the left", Trivec(), Trivec(-10.0f, 0.0f, 0.0f), pi},
        {"to the right", Trivec(2.0f, 3.0f, 0.0f), Trivec(12.0f, 3.0f, 0.0f), 0.0f},
        {"to itself", Trivec(2.0f, 3.0f, 4.0f), Trivec(2.0f, 3.0f, 4.0f), 0.0f},
        {"z plays no part", Trivec(0.0f, 0.0f, 5.0f), Trivec(0.0f, 10.0f, -7.0f), halfPi},
        // The x difference needs more than 24 bits; narrowed to float it
        // moves the result by one place.
        {"differences not narrowed to float", Trivec(-0x1.c31aep-2f, 0x1.c4c778p-1f, 0.0f),
         Trivec(-0x1.c3fc46p-2f, -0x1.51f4c6p+0f, 0.0f), -0x1.923944p+0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.from.angleXY(c.to), c.expected);
    }
}

TEST(TrivecStepToward, MovesByDistanceLessStepOverStep) {
    const struct {
        const char* name;
        Trivec point, target;
        float d;
        Trivec expected;
    } cases[] = {
        {"distance above 2d: beyond the target", Trivec(), Trivec(10.0f, 0.0f, 0.0f), 2.0f,
         Trivec(40.0f, 0.0f, 0.0f)},
        {"distance 2d: at the target", Trivec(), Trivec(10.0f, 0.0f, 0.0f), 5.0f,
         Trivec(10.0f, 0.0f, 0.0f)},
        {"distance d: stays", Trivec(), Trivec(10.0f, 0.0f, 0.0f), 10.0f, Trivec(0.0f, 0.0f, 0.0f)},
        {"distance below d: away from the target", Trivec(), Trivec(10.0f, 0.0f, 0.0f), 20.0f,
         Trivec(-5.0f, 0.0f, 0.0f)},
        {"off the axes", Trivec(1.0f, 1.0f, 0.0f), Trivec(4.0f, 5.0f, 0.0f), 1.25f,
         Trivec(10.0f, 13.0f, 0.0f)},
        // 1 - d needs more than 24 bits: narrowed before the division the
        // fraction comes out one place higher.
        {"fraction narrowed once", Trivec(), Trivec(1.0f, 0.0f, 0.0f), 0x1.000b52p-28f,
         Trivec(0x1.ffe95cp+27f, 0.0f, 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Trivec before = c.point;
        EXPECT_PRED_FORMAT2(sameBits, c.point.stepToward(c.target, c.d), c.expected);
        EXPECT_PRED_FORMAT2(sameBits, c.point, before);
    }
}

TEST(TrivecJumpPast, LandsStepBeyondTheTargetInTheXYPlane) {
    const struct {
        const char* name;
        Trivec point, target;
        float d;
        Trivec expected;
    } cases[] = {
        {"takes the target's z", Trivec(), Trivec(10.0f, 0.0f, 5.0f), 2.0f, Trivec(12.0f, 0.0f, 5.0f)},
        {"direction from the old position", Trivec(0.0f, 0.0f, 9.0f), Trivec(3.0f, 4.0f, 0.0f), 5.0f,
         Trivec(6.0f, 8.0f, 0.0f)},
        {"same x and y: along +x", Trivec(1.0f, 1.0f, 0.0f), Trivec(1.0f, 1.0f, 4.0f), 3.0f,
         Trivec(4.0f, 1.0f, 4.0f)},
        {"negative step stops short", Trivec(), Trivec(10.0f, 0.0f, 0.0f), -3.0f,
         Trivec(7.0f, 0.0f, 0.0f)},
        // cos A * d rounded to float before the sum gives x = -0x1.1a08a8p+2.
        {"product not narrowed before the sum", Trivec(-0x1.e47c28p+7f, 0x1.8821e8p+7f, 0.0f),
         Trivec(0x1.ebcbp+3f, -0x1.32fb6p+8f, 0.0f), -0x1.5b14aap+5f,
         Trivec(-0x1.1a08a6p+2f, -0x1.0c5da8p+8f, 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trivec p = c.point;
        p.jumpPast(c.target, c.d);
        EXPECT_PRED_FORMAT2(sameBits, p, c.expected);
    }
}
