// Modes 8 to 12, about the mouse and the attractor: swirlAroundMouse,
// pullToMouse, spinNearAttractor, driftNearAttractor, pullNearAttractor.
#include <gtest/gtest.h>

#include "modeCases.h"

namespace {

const Trivec centre(512.0f, 384.0f);
const Trivec mouse(200.0f, 300.0f);
const Trivec origin(0.0f, 0.0f);
const Trivec attractor(500.0f, 500.0f);

// Expected points worked out in python3 with fractions: each move and turn
// rounded where its stated steps round (a move's difference, product and sum
// each to float; a turn's radius and angle to float, its products and sums
// each to float), sin, cos and atan2 those of the same C library.
TEST(ModesMouse, Cases) {
    const ModeInputs nearMouse{mouse, centre, attractor};
    const ModeInputs mouseAtOrigin{origin, centre, attractor};
    const Trivec at100(600.0f, 500.0f), at9999(599.99f, 500.0f), far(900.0f, 900.0f);
    const ModeCase cases[] = {
        {"swirlAroundMouse: 100 and 10 away, and at the mouse", 8,
         {Trivec(300.0f, 300.0f), Trivec(210.0f, 300.0f), mouse},
         {Trivec(0x1.2bfffcp+8f, 0x1.2c199ap+8f), Trivec(0x1.a4p+7f, 0x1.2c0042p+8f), mouse}, nearMouse},
        // 7 * 1e-5 rounded once is the angle 0x1.2599eep-14; 7 * 1e-5f would
        // give 0x1.2599ecp-14 and another y.
        {"swirlAroundMouse: the double 1e-5 shows", 8, {Trivec(7.0f, 0.0f)}, {Trivec(7.0f, 0x1.00e6bp-11f)},
         mouseAtOrigin},
        {"pullToMouse", 9, {Trivec(1000.0f, 0.0f), Trivec(300.0f, 400.0f), origin},
         {Trivec(999.0f, 0.0f), Trivec(0x1.2bb334p+8f, 0x1.8f999ap+8f), origin}, mouseAtOrigin},
        // Found by a search with exact arithmetic: the move kept in extended
        // and rounded once would give other bits in x and in y.
        {"pullToMouse: each step of the move rounded", 9, {Trivec(0x1.4dcde8p+8f, 0x1.2802e8p+9f)},
         {Trivec(0x1.4daba8p+8f, 0x1.27dd88p+9f)}, nearMouse},
        {"spinNearAttractor: strictly inside 100", 10, {at100, at9999, attractor, far},
         {at100, Trivec(0x1.2bfe14p+9f, 0x1.f4fff8p+8f), attractor, far}, nearMouse},
        {"driftNearAttractor: one draw per near point, front first", 11,
         {Trivec(510.0f, 500.0f), far, at100, Trivec(500.0f, 550.0f), Trivec(450.0f, 480.0f)},
         {Trivec(510.5f, 500.5f), far, at100, Trivec(500.0f, 550.0f), Trivec(450.999969482421875f, 480.999969482421875f)},
         nearMouse, {16384, 0, 32767}},
        // 550 - 550 * 0.01f and 500 - 500 * 0.01f, each step rounded.
        {"pullNearAttractor: near the attractor, toward the mouse", 12,
         {Trivec(550.0f, 500.0f), Trivec(500.0f, 600.0f), far},
         {Trivec(0x1.104p+9f, 0x1.efp+8f), Trivec(500.0f, 600.0f), far}, mouseAtOrigin},
        {"pullNearAttractor: a point at the mouse stays", 12, {origin, Trivec(1.0f, 2.0f)},
         {origin, Trivec(0x1.fae148p-1f, 0x1.fae148p+0f)}, ModeInputs{origin, centre, Trivec(0.0f, 50.0f)}},
        // Found as for pullToMouse.
        {"pullNearAttractor: each step of the move rounded", 12, {Trivec(0x1.07fffcp+9f, 0x1.e96bccp+8f)},
         {Trivec(0x1.065c24p+9f, 0x1.e786ep+8f)}, nearMouse},
    };
    for (const ModeCase& c : cases) expectModeCase(c);
}

// 100 pixels right of the mouse the angle is 0.001: about 0.1 pixel down the
// screen (clockwise). 10 pixels away a tenth of the angle on a tenth of the
// radius: a hundredth of that.
TEST(ModesMouse, SwirlTurnsWithDistance) {
    TrivecQueue stroke{Trivec(300.0f, 300.0f), Trivec(210.0f, 300.0f), mouse};
    runMode(8, stroke, ModeInputs{mouse, centre, attractor});
    EXPECT_NEAR(stroke[0].y - 300.0f, 0.1f, 1e-4f);
    EXPECT_NEAR(stroke[0].x, 300.0f, 1e-4f);
    EXPECT_NEAR(stroke[1].y - 300.0f, 0.001f, 2e-5f);  // y's float step near 300 is 3e-5
    EXPECT_NEAR(stroke[1].x, 210.0f, 1e-5f);
    EXPECT_TRUE(samePoint(stroke[2], mouse));
}

}  // namespace
