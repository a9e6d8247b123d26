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

// Turns worked out in python3 with fractions: radius and angle rounded to
// float, the products and sums each to float, sin, cos and atan2 those of the
// same C library; mode 5's angle from the stated steps of the draw.
const Trivec spun(0x1.31fffep+9f, 0x1.80199ap+8f);  // (612, 384) about (512, 384) by 0.001f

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
        // Draws 0 and 32767: angles -0.009 and about 0.011; the draw 16384
        // (a random part of 0) is the turn of mode 4.
        {"wobbleAroundCentre: one draw per point, the pivot stays", 5,
         {Trivec(612.0f, 384.0f), centre, Trivec(400.0f, 300.0f), Trivec(612.0f, 384.0f)},
         {Trivec(0x1.31ff7cp+9f, 0x1.7f199ap+8f), centre, Trivec(0x1.90ee42p+8f, 0x1.2ac5fp+8f), spun},
         atCentre, {0, 12345, 32767, 16384}},
        // The draw 8346 and the double 0.001 make the angle -0x1.fff7cep-9;
        // with 0.001f it would be -0x1.fff7ccp-9 and y -0x1.fff776p-9.
        {"wobbleAroundCentre: the double 0.001 shows", 5, {Trivec(1.0f, 0.0f)},
         {Trivec(0x1.ffffp-1f, -0x1.fff778p-9f)}, ModeInputs{Trivec(), Trivec(0.0f, 0.0f), Trivec()}, {8346}},
        {"shrinkToCentre", 6, {Trivec(1512.0f, 384.0f), centre}, {Trivec(1511.0f, 384.0f), centre}, atCentre},
        // Found by a search with exact arithmetic: the move kept in extended
        // and rounded once would give other bits in x and in y.
        {"shrinkToCentre: each step of the move rounded", 6, {Trivec(0x1.3f7de8p+9f, 0x1.3f4608p+9f)},
         {Trivec(0x1.3f6da8p+9f, 0x1.3f2574p+9f)}, atCentre},
        {"spinAroundCorner", 7, {Trivec(100.0f, 0.0f), Trivec(0.0f, 0.0f)},
         {Trivec(0x1.8ffae2p+6f, 0x1.fffddp-1f), Trivec(0.0f, 0.0f)}},
    };
    for (const ModeCase& c : cases) expectModeCase(c);
}

// The stated turns, through the modes: clockwise on the screen, y down.
TEST(ModesSingle, TheTurnsGoClockwiseOnTheScreen) {
    openHeadless(1024, 768);
    TrivecQueue centred{Trivec(612.0f, 384.0f)};
    runMode(4, centred, atCentre);
    EXPECT_NEAR(centred[0].x, 611.99994f, 1e-4f);
    EXPECT_NEAR(centred[0].y, 384.1f, 1e-4f);

    TrivecQueue cornered{Trivec(100.0f, 0.0f)};
    runMode(7, cornered, atCentre);
    EXPECT_NEAR(cornered[0].x, 99.995f, 1e-4f);
    EXPECT_NEAR(cornered[0].y, 0.99998f, 1e-5f);

    // A random part of 0 leaves the fixed 0.001: the same way round.
    TrivecQueue wobbled{Trivec(612.0f, 384.0f)};
    {
        ScriptedRandom random({16384});
        runMode(5, wobbled, atCentre);
    }
    EXPECT_NEAR(wobbled[0].x, 611.99994f, 1e-4f);
    EXPECT_NEAR(wobbled[0].y, 384.1f, 1e-4f);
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
