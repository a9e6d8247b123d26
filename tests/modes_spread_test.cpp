// Modes 13, 14 and 20: spread and spreadAndSpin push each point away from its
// predecessor; squeezeAndSpin steps toward the centre line and turns.
#include <gtest/gtest.h>

#include <vector>

#include "modeCases.h"

namespace {

const Trivec centre(512.0f, 384.0f);
const ModeInputs inputs{Trivec(0.0f, 0.0f), centre, centre};

TEST(ModesSpread, SpreadChainsFromTheFront) {
    expectModeCase({"the straight stroke", 13,
                    {Trivec(0.0f, 0.0f), Trivec(10.0f, 0.0f), Trivec(20.0f, 0.0f)},
                    {Trivec(0.0f, 0.0f), Trivec(10.010000228881836f, 0.0f), Trivec(20.009990692138672f, 0.0f)},
                    inputs});
}

// Expected points worked out in python3 with fractions, rounding where the
// stated steps round: the push's difference, product by the double 0.001 and
// sum each to 64 bits, then once to float; a turn's radius and angle to float,
// its products and sums each to float, sin, cos and atan2 those of the same C
// library.
TEST(ModesSpread, Cases) {
    const Trivec a(0.0f, 0.0f), b(10.0f, 0.0f), c(20.0f, 0.0f);
    // A full-precision pair some 700 pixels apart, found by a search with
    // exact arithmetic where the product rounded to float before the
    // subtraction gives other bits (which shows only for long offsets).
    const Trivec far(0x1.ba5eb2p+6f, 0x1.00c404p+5f), q(0x1.943fdep+9f, 0x1.550b78p+9f);
    // nearOrigin lies about a 1001st of the way from the origin to p, so the
    // push cancels nearly all of it and leaves the product's low bits: with
    // the product rounded to float first it would land on (0, 0), rounded to
    // double first on (0x1.1db22cp-26, 0x1.f7ced8p-27).
    const Trivec p(0x1.b368dcp+9f, 0x1.6ec5a6p+9f), nearOrigin(0x1.bd69fep-1f, 0x1.77330cp-1f);
    const ModeCase cases[] = {
        {"spread: the y step reads only y", 13, {a, Trivec(10.0f, 20.0f)}, {a, Trivec(10.01f, 20.02f)}, inputs},
        // 0.001f as the factor would give 0x1.c1fd1ep+6 here.
        {"spread: the double factor shows", 13, {a, Trivec(0x1.c18a08p+6f, 0.0f)}, {a, Trivec(0x1.c1fd1cp+6f, 0.0f)},
         inputs},
        {"spread: the product kept to 64 bits", 13, {far, q}, {far, Trivec(0x1.949932p+9f, 0x1.555eaap+9f)}, inputs},
        {"spread: pushed onto the origin", 13, {p, nearOrigin}, {p, Trivec(0x1.1db22ep-26f, 0x1.f7cedap-27f)}, inputs},
        {"spread: a point on its predecessor stays", 13, {Trivec(5.0f, 5.0f), Trivec(5.0f, 5.0f)},
         {Trivec(5.0f, 5.0f), Trivec(5.0f, 5.0f)}, inputs},
        {"spreadAndSpin: the front stays, the rest push then turn", 14, {a, b, c},
         {a, Trivec(0x1.4c9d8p+3f, -0x1.00e4p-1f), Trivec(0x1.464d6p+4f, -0x1.f72p-2f)}, inputs},
        // With the product rounded to float, or the factor 0.001f, both
        // coordinates would end one place up.
        {"spreadAndSpin: the product kept to 64 bits, then the turn", 14, {far, q},
         {far, Trivec(0x1.9472fp+9f, 0x1.5584bp+9f)}, inputs},
        {"spreadAndSpin: a point on its predecessor still turns", 14, {Trivec(5.0f, 5.0f), Trivec(5.0f, 5.0f)},
         {Trivec(5.0f, 5.0f), Trivec(0x1.5846p+2f, 0x1.1f9p+2f)}, inputs},
    };
    for (const ModeCase& k : cases) expectModeCase(k);
}

// squeezeAndSpin: the point (x, 100) stepped and turned about (width / 2,
// 384), and the width queries it takes (one when x lies right of the centre
// line, two otherwise).
struct Squeeze {
    float x;
    Trivec after;
    const char* queries;
    int width;
};

TEST(ModesSpread, SqueezeAndSpinStepsThenTurns) {
    // Each after is the stepped x (in the comment) with y 100, turned by
    // 0.005f: python3 with fractions, as above.
    const Squeeze cases[] = {
        {600.0f, Trivec(0x1.2c759ep+9f, 0x1.91c3ap+6f), "W", 1024},      // 599.5
        {400.0f, Trivec(0x1.91ebep+8f, 0x1.8dc8cp+6f), "WW", 1024},      // 400.5
        {512.0f, Trivec(0x1.00b5c2p+9f, 0x1.9003ap+6f), "WW", 1024},     // 512
        {512.25f, Trivec(0x1.0095c2p+9f, 0x1.900258p+6f), "W", 1024},    // 511.75
        {682.25f, Trivec(0x1.5595c2p+9f, 0x1.900258p+6f), "W", 1365},    // 681.75
        {682.5f, Trivec(0x1.55b5c2p+9f, 0x1.9003ap+6f), "W", 1365},      // 682
        {682.0f, Trivec(0x1.55b5c2p+9f, 0x1.9003ap+6f), "WW", 1365},     // 682
    };
    for (const Squeeze& s : cases) {
        const Trivec c((float)(s.width / 2), 384.0f);
        expectModeCase({"squeezeAndSpin", 20, {Trivec(s.x, 100.0f)}, {s.after}, ModeInputs{Trivec(), c, c}, {},
                        s.queries, s.width});
    }
}

// The point on the centre line is turned although its x stays; the centre
// itself stays. python3 with fractions, as above.
TEST(ModesSpread, SqueezeAndSpinTurnsEveryPointButTheCentre) {
    expectModeCase({"back to front", 20, {Trivec(600.0f, 384.0f), Trivec(512.0f, 200.0f), centre},
                    {Trivec(0x1.2bbfdcp+9f, 0x1.807p+8f), Trivec(0x1.0075c2p+9f, 0x1.90012ep+7f), centre}, inputs,
                    {}, "WWWWW"});
}

}  // namespace
