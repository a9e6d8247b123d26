// Modes 15 to 19, toward or about the successor: gather, gatherAndSwirl,
// gatherAndFollow, coil, coilAndGather. The back point never moves.
#include <gtest/gtest.h>

#include "modeCases.h"

namespace {

const Trivec centre(512.0f, 384.0f);
const Trivec front(0.0f, 0.0f), back(100.0f, 0.0f);

ModeInputs mouseAt(float x) { return ModeInputs{Trivec(x, 0.0f), centre, centre}; }
const ModeInputs mouseInside{Trivec(200.0f, 300.0f), centre, centre};

// The front point after its move toward the back one in modes 16 and 17.
const Trivec moved(5.0f, 0.0f);

// Expected points worked out in python3 with fractions: each move and turn
// rounded where its stated steps round (a move's difference, product and sum
// each to float; a turn's radius and angle to float, its products and sums
// each to float), sin, cos and atan2 those of the same C library.
TEST(ModesGather, Cases) {
    const ModeCase cases[] = {
        {"gather: two points", 15, {front, back}, {Trivec(10.0f, 0.0f), back}, mouseAt(0.0f)},
        {"gather: the successor has already moved", 15, {front, Trivec(50.0f, 0.0f), back},
         {Trivec(5.5f, 0.0f), Trivec(55.0f, 0.0f), back}, mouseAt(0.0f)},
        // 5 + 98 * 0.01f and 5 + 99 * 0.01f.
        {"gatherAndFollow: 98 from the mouse after the move", 17, {front, back},
         {Trivec(0x1.7eb852p+2f, 0.0f), back}, mouseAt(103.0f)},
        {"gatherAndFollow: 99 from the mouse", 17, {front, back}, {Trivec(0x1.7f5c28p+2f, 0.0f), back},
         mouseAt(104.0f)},
        {"gatherAndFollow: exactly 100 from the mouse", 17, {front, back}, {moved, back}, mouseAt(105.0f)},
        {"gatherAndSwirl: 98 from the mouse after the move", 16, {front, back},
         {Trivec(0x1.40504p+2f, -0x1.f5c16cp-1f), back}, mouseAt(103.0f)},
        {"gatherAndSwirl: exactly 100 from the mouse", 16, {front, back}, {moved, back}, mouseAt(105.0f)},
        {"coil", 18, {front, back}, {Trivec(0x1.cp-15f, -0x1.999b26p-4f), back}, mouseAt(0.0f)},
        {"coilAndGather: turn, then move, after the successor", 19, {front, Trivec(50.0f, 0.0f), back},
         {Trivec(0x1.4fc1bep+1f, -0x1.0b8974p-1f), Trivec(0x1.a404dcp+5f, -0x1.e6654cp-2f), back}, mouseAt(0.0f)},
        // Full-precision points, found by a search with exact arithmetic
        // where each move rounded step by step differs from the same move
        // kept in extended and rounded once (in x and in y).
        {"gather: each step of the move rounded", 15,
         {Trivec(0x1.bdb626p+7f, 0x1.acc8bap+6f), Trivec(0x1.cbe0f2p+8f, 0x1.985cdp+8f)},
         {Trivec(0x1.ed1db8p+7f, 0x1.12a018p+7f), Trivec(0x1.cbe0f2p+8f, 0x1.985cdp+8f)}, mouseAt(0.0f)},
        {"gatherAndSwirl: each step of the move rounded, then the turn", 16,
         {Trivec(0x1.d7b3f6p+7f, 0x1.31db1p+8f), Trivec(0x1.5cfc4ep+8f, 0x1.5fa324p+8f)},
         {Trivec(0x1.e2d97p+7f, 0x1.348f38p+8f), Trivec(0x1.5cfc4ep+8f, 0x1.5fa324p+8f)}, mouseInside},
        // Either move alone kept in extended also gives other bits.
        {"gatherAndFollow: both moves rounded step by step", 17,
         {Trivec(0x1.900e78p+7f, 0x1.59ad38p+8f), Trivec(0x1.57c1f6p+8f, 0x1.6b4408p+8f)},
         {Trivec(0x1.9e49p+7f, 0x1.5a172cp+8f), Trivec(0x1.57c1f6p+8f, 0x1.6b4408p+8f)}, mouseInside},
        {"coilAndGather: the turn, then each step of the move rounded", 19,
         {Trivec(0x1.f66504p+6f, 0x1.54a71p+7f), Trivec(0x1.646932p+8f, 0x1.aba296p+8f)},
         {Trivec(0x1.17307p+7f, 0x1.6a05c4p+7f), Trivec(0x1.646932p+8f, 0x1.aba296p+8f)}, mouseAt(0.0f)},
    };
    for (const ModeCase& c : cases) expectModeCase(c);
}

// A run of equal points at the back, as the still-mouse append lays them.
TEST(ModesGather, EqualPointsAtTheBackStay) {
    const Trivec rest(7.0f, 7.0f), first(1.0f, 1.0f);
    // python3 with fractions, as above.
    const Trivec expected[] = {Trivec(0x1.99999ap+0f, 0x1.99999ap+0f), Trivec(0x1.018968p+0f, 0x1.fcee1p-1f),
                               Trivec(0x1.5b76fep+0f, 0x1.3e4804p+0f)};
    const int modes[] = {15, 18, 19};
    for (int i = 0; i < 3; ++i) {
        expectModeCase({"equal run", modes[i], {first, rest, rest, rest}, {expected[i], rest, rest, rest},
                        mouseAt(0.0f)});
    }
}

// With the mouse at (103, 0) the front point first moves to (5, 0), 98 from
// the mouse; the back point, 3 from it, is never turned or pulled.
TEST(ModesGather, TheMouseRulesMoveAsStated) {
    TrivecQueue swirled{front, back};
    runMode(16, swirled, mouseAt(103.0f));
    EXPECT_NEAR(swirled[0].x, 5.005f, 1e-3f);
    EXPECT_NEAR(swirled[0].y, -0.980f, 1e-3f);  // up the screen: clockwise about the mouse
    EXPECT_TRUE(samePoint(swirled[1], back));

    TrivecQueue followed{front, back};
    runMode(17, followed, mouseAt(103.0f));
    EXPECT_NEAR(followed[0].x, 5.98f, 1e-5f);  // a hundredth of the 98 to the mouse
    EXPECT_EQ(followed[0].y, 0.0f);
    EXPECT_TRUE(samePoint(followed[1], back));
}

TEST(ModesGather, GatherTwiceAndCoilKeepsItsRadius) {
    TrivecQueue stroke{front, back};
    runMode(15, stroke, mouseAt(0.0f));
    runMode(15, stroke, mouseAt(0.0f));
    EXPECT_TRUE(samePoints(stroke, {Trivec(19.0f, 0.0f), back}));

    stroke = {front, back};
    for (int i = 0; i < 100; ++i) runMode(18, stroke, mouseAt(0.0f));
    EXPECT_NEAR(stroke[0].distance(back), 100.0f, 1e-3f);
    EXPECT_LT(stroke[0].y, 0.0f);  // left of the back point, turning clockwise: up
}

}  // namespace
