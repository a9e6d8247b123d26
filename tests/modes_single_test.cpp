// Modes 1 to 7, each point by its own rule: jitter, rise, swapAxes,
// spinAroundCentre, wobbleAroundCentre, shrinkToCentre, spinAroundCorner.
#include <gtest/gtest.h>

#include <vector>

#include "modeCases.h"
#include "ofRandom.h"

namespace {

const Trivec centre(512.0f, 384.0f);
const ModeInputs atCentre{Trivec(0.0f, 0.0f), centre, centre};

// jitter's step for the generator value k: exactly -0.5 + k / 32768.
float jittered(float v, int k) { return (float)((double)v + (-0.5 + k / 32768.0)); }

// wobbleAroundCentre's angle: the float draw plus the double 0.001, rounded once.
float wobble(int k) { return (float)((long double)rangeValue(-0.01f, 0.01f, k) + 0.001); }

// With the window's centre at (512, 384), the turns of modes 4 and 7.
const Trivec spun = Trivec(612.0f, 384.0f).rotatedZ(0.001f, centre);
const Trivec cornered = Trivec(100.0f, 0.0f).rotatedZ(0.01f, Trivec(0.0f, 0.0f));

TEST(ModesSingle, Cases) {
    const ModeCase cases[] = {
        {"jitter: x then y per point, front first", 1,
         {Trivec(1000.3f, 20.7f), Trivec(3.0f, 4.0f)},
         {Trivec(jittered(1000.3f, 0), jittered(20.7f, 32767)), Trivec(jittered(3.0f, 12345), jittered(4.0f, 16384))},
         atCentre, {0, 32767, 12345, 16384}},
        {"rise by the double 0.1", 2, {Trivec(5.0f, 0.0f)}, {Trivec(5.0f, -0.1f)}},
        // Here the float 0.1f would give -0x1.999782p-4.
        {"rise: the double constant shows", 2, {Trivec(3.0f, 0x1.0c6f7ap-19f)}, {Trivec(3.0f, -0x1.99978p-4f)}},
        {"swapAxes", 3, {Trivec(10.0f, 20.0f), Trivec(0.5f, 1e8f)}, {Trivec(19.0f, 10.0f), Trivec(1e8f, 0.5f)}},
        {"spinAroundCentre asks H then W per point", 4,
         {Trivec(612.0f, 384.0f), Trivec(512.0f, 384.0f)}, {spun, Trivec(512.0f, 384.0f)}, atCentre, {}, "HWHW"},
        {"spinAroundCentre: an odd width halves down", 4,
         {Trivec(612.0f, 384.0f), Trivec(512.0f, 384.0f)}, {spun, Trivec(512.0f, 384.0f)}, atCentre, {}, "HWHW",
         1025, 769},
        {"wobbleAroundCentre: one draw per point, the pivot stays", 5,
         {Trivec(612.0f, 384.0f), centre, Trivec(400.0f, 300.0f)},
         {Trivec(612.0f, 384.0f).rotatedZ(wobble(0), centre), centre,
          Trivec(400.0f, 300.0f).rotatedZ(wobble(32767), centre)},
         atCentre, {0, 12345, 32767}},
        // About the origin the angle's last bit reaches y; 0.001f would give
        // another angle for this draw.
        {"wobbleAroundCentre: the double 0.001 shows", 5, {Trivec(1.0f, 0.0f)},
         {Trivec(1.0f, 0.0f).rotatedZ(-0x1.fff7cep-9f, Trivec(0.0f, 0.0f))},
         ModeInputs{Trivec(), Trivec(0.0f, 0.0f), Trivec()}, {8346}},
        {"shrinkToCentre", 6, {Trivec(1512.0f, 384.0f), centre}, {Trivec(1511.0f, 384.0f), centre}, atCentre},
        {"spinAroundCorner", 7, {Trivec(100.0f, 0.0f), Trivec(0.0f, 0.0f)}, {cornered, Trivec(0.0f, 0.0f)}},
    };
    for (const ModeCase& c : cases) expectModeCase(c);
}

TEST(ModesSingle, TheTurnsGoClockwiseOnTheScreen) {
    EXPECT_NEAR(spun.x, 611.99994f, 1e-5f);
    EXPECT_NEAR(spun.y, 384.1f, 1e-4f);
    EXPECT_NEAR(cornered.x, 99.995f, 1e-4f);
    EXPECT_NEAR(cornered.y, 0.99998f, 1e-5f);
    EXPECT_EQ(wobble(8346), -0x1.fff7cep-9f);
    EXPECT_NE(wobble(8346), rangeValue(-0.01f, 0.01f, 8346) + 0.001f);
}

TEST(ModesSingle, SwapAxesTwiceCreepsToTheCorner) {
    TrivecQueue stroke{Trivec(10.0f, 20.0f)};
    runMode(3, stroke, atCentre);
    runMode(3, stroke, atCentre);
    EXPECT_TRUE(samePoints(stroke, {Trivec(9.0f, 19.0f)}));
}

// jitter stores x before it draws y's value.
TEST(ModesSingle, JitterStoresXBeforeTheSecondDraw) {
    TrivecQueue stroke{Trivec(10.0f, 10.0f)};
    std::vector<float> xAtDraw;
    setRandomSource([&] {
        xAtDraw.push_back(stroke.front().x);
        return 0;
    });
    runMode(1, stroke, atCentre);
    setRandomSource({});
    EXPECT_EQ(xAtDraw, (std::vector<float>{10.0f, 9.5f}));
}

}  // namespace
