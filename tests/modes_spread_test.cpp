// Modes 13, 14 and 20: spread and spreadAndSpin push each point away from its
// predecessor; squeezeAndSpin steps toward the centre line and turns.
#include <gtest/gtest.h>

#include <vector>

#include "modeCases.h"

namespace {

const Trivec centre(512.0f, 384.0f);
const ModeInputs inputs{Trivec(0.0f, 0.0f), centre, centre};

// The push from its stated steps: p - q times the double 0.001, subtracted
// from q, all in extended precision, rounded once per coordinate.
Trivec pushed(Trivec q, Trivec p) {
    const long double factor = 0.001;  // the double, widened exactly
    return Trivec((float)(q.x - ((long double)p.x - q.x) * factor), (float)(q.y - ((long double)p.y - q.y) * factor));
}

Trivec spunAbout(Trivec q, Trivec c, float angle) { return q.rotatedZ(angle, c); }

TEST(ModesSpread, SpreadChainsFromTheFront) {
    expectModeCase({"the straight stroke", 13,
                    {Trivec(0.0f, 0.0f), Trivec(10.0f, 0.0f), Trivec(20.0f, 0.0f)},
                    {Trivec(0.0f, 0.0f), Trivec(10.010000228881836f, 0.0f), Trivec(20.009990692138672f, 0.0f)},
                    inputs});
}

TEST(ModesSpread, Cases) {
    const Trivec a(0.0f, 0.0f), b(10.0f, 0.0f), c(20.0f, 0.0f);
    const Trivec b14 = spunAbout(pushed(b, a), centre, 0.001f);
    const Trivec c14 = spunAbout(pushed(c, b14), centre, 0.001f);
    const ModeCase cases[] = {
        {"spread: the y step reads only y", 13, {a, Trivec(10.0f, 20.0f)}, {a, Trivec(10.01f, 20.02f)}, inputs},
        // 0.001f as the factor would give 0x1.c1fd1ep+6 here.
        {"spread: the double factor shows", 13, {a, Trivec(0x1.c18a08p+6f, 0.0f)}, {a, Trivec(0x1.c1fd1cp+6f, 0.0f)},
         inputs},
        {"spread: a point on its predecessor stays", 13, {Trivec(5.0f, 5.0f), Trivec(5.0f, 5.0f)},
         {Trivec(5.0f, 5.0f), Trivec(5.0f, 5.0f)}, inputs},
        {"spreadAndSpin: the front stays, the rest push then turn", 14, {a, b, c}, {a, b14, c14}, inputs},
        {"spreadAndSpin: a point on its predecessor still turns", 14, {Trivec(5.0f, 5.0f), Trivec(5.0f, 5.0f)},
         {Trivec(5.0f, 5.0f), spunAbout(Trivec(5.0f, 5.0f), centre, 0.001f)}, inputs},
    };
    for (const ModeCase& k : cases) expectModeCase(k);
}

// squeezeAndSpin: x before the turn, and the width queries it takes (one when
// x lies right of the centre line, two otherwise).
struct Squeeze {
    float x, stepped;
    const char* queries;
    int width;
};

TEST(ModesSpread, SqueezeAndSpinStepsThenTurns) {
    const Squeeze cases[] = {
        {600.0f, 599.5f, "W", 1024},   {400.0f, 400.5f, "WW", 1024}, {512.0f, 512.0f, "WW", 1024},
        {512.25f, 511.75f, "W", 1024}, {682.25f, 681.75f, "W", 1365}, {682.5f, 682.0f, "W", 1365},
        {682.0f, 682.0f, "WW", 1365},
    };
    for (const Squeeze& s : cases) {
        const Trivec c((float)(s.width / 2), 384.0f);
        const Trivec after = Trivec(s.stepped, 100.0f).rotatedZ(0.005f, c);
        expectModeCase({"squeezeAndSpin", 20, {Trivec(s.x, 100.0f)}, {after}, ModeInputs{Trivec(), c, c}, {},
                        s.queries, s.width});
    }
}

TEST(ModesSpread, SqueezeAndSpinTurnsEveryPointButTheCentre) {
    const Trivec above(512.0f, 200.0f);
    expectModeCase({"back to front", 20, {Trivec(600.0f, 384.0f), above, centre},
                    {Trivec(599.5f, 384.0f).rotatedZ(0.005f, centre), above.rotatedZ(0.005f, centre), centre}, inputs,
                    {}, "WWWWW"});
    EXPECT_NE(above.rotatedZ(0.005f, centre).x, 512.0f);
}

}  // namespace
