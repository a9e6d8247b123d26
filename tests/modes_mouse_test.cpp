// Modes 8 to 12, about the mouse and the attractor: swirlAroundMouse,
// pullToMouse, spinNearAttractor, driftNearAttractor, pullNearAttractor.
#include <gtest/gtest.h>

#include "modeCases.h"

namespace {

const Trivec centre(512.0f, 384.0f);
const Trivec mouse(200.0f, 300.0f);
const Trivec origin(0.0f, 0.0f);
const Trivec attractor(500.0f, 500.0f);

// swirlAroundMouse's angle: the float distance times the double 1e-5, rounded once.
float swirl(Trivec q, Trivec m) { return (float)((long double)m.distance(q) * 1e-5); }
Trivec swirled(Trivec q, Trivec m) { return q.rotatedZ(swirl(q, m), m); }

TEST(ModesMouse, Cases) {
    const ModeInputs nearMouse{mouse, centre, attractor};
    const ModeInputs mouseAtOrigin{origin, centre, attractor};
    const Trivec at100(600.0f, 500.0f), at9999(599.99f, 500.0f), far(900.0f, 900.0f);
    const ModeCase cases[] = {
        {"swirlAroundMouse: 100 and 10 away, and at the mouse", 8,
         {Trivec(300.0f, 300.0f), Trivec(210.0f, 300.0f), mouse},
         {swirled(Trivec(300.0f, 300.0f), mouse), swirled(Trivec(210.0f, 300.0f), mouse), mouse}, nearMouse},
        // 7 * 1e-5 rounded once is 0x1.2599eep-14; 1e-5f would give 0x1.2599ecp-14
        // and another y.
        {"swirlAroundMouse: the double 1e-5 shows", 8, {Trivec(7.0f, 0.0f)},
         {Trivec(7.0f, 0.0f).rotatedZ(0x1.2599eep-14f, origin)}, mouseAtOrigin},
        {"pullToMouse", 9, {Trivec(1000.0f, 0.0f), Trivec(300.0f, 400.0f), origin},
         {Trivec(999.0f, 0.0f), Trivec(300.0f, 400.0f).interpolated(origin, 0.001f), origin}, mouseAtOrigin},
        {"spinNearAttractor: strictly inside 100", 10, {at100, at9999, attractor, far},
         {at100, at9999.rotatedZ(0.01f, attractor), attractor, far}, nearMouse},
        {"driftNearAttractor: one draw per near point, front first", 11,
         {Trivec(510.0f, 500.0f), far, at100, Trivec(500.0f, 550.0f), Trivec(450.0f, 480.0f)},
         {Trivec(510.5f, 500.5f), far, at100, Trivec(500.0f, 550.0f), Trivec(450.999969482421875f, 480.999969482421875f)},
         nearMouse, {16384, 0, 32767}},
        {"pullNearAttractor: near the attractor, toward the mouse", 12,
         {Trivec(550.0f, 500.0f), Trivec(500.0f, 600.0f), far},
         {Trivec(550.0f, 500.0f).interpolated(origin, 0.01f), Trivec(500.0f, 600.0f), far}, mouseAtOrigin},
        {"pullNearAttractor: a point at the mouse stays", 12, {origin, Trivec(1.0f, 2.0f)},
         {origin, Trivec(1.0f, 2.0f).interpolated(origin, 0.01f)}, ModeInputs{origin, centre, Trivec(0.0f, 50.0f)}},
    };
    for (const ModeCase& c : cases) expectModeCase(c);
}

TEST(ModesMouse, SwirlTurnsWithDistance) {
    const Trivec hundred = swirled(Trivec(300.0f, 300.0f), mouse);
    const Trivec ten = swirled(Trivec(210.0f, 300.0f), mouse);
    EXPECT_EQ(swirl(Trivec(300.0f, 300.0f), mouse), 0.001f);
    EXPECT_NEAR(hundred.y - 300.0f, 0.1f, 1e-4f);  // down the screen: clockwise
    EXPECT_NEAR(ten.y - 300.0f, 0.001f, 1e-4f);
    EXPECT_NE(swirl(Trivec(7.0f, 0.0f), origin), 7.0f * 1e-5f);
}

}  // namespace
