// Modes 15 to 19, toward or about the successor: gather, gatherAndSwirl,
// gatherAndFollow, coil, coilAndGather. The back point never moves.
#include <gtest/gtest.h>

#include "modeCases.h"

namespace {

const Trivec centre(512.0f, 384.0f);
const Trivec front(0.0f, 0.0f), back(100.0f, 0.0f);

ModeInputs mouseAt(float x) { return ModeInputs{Trivec(x, 0.0f), centre, centre}; }

// The front point after its move toward the back one in modes 16 and 17.
const Trivec moved(5.0f, 0.0f);

TEST(ModesGather, Cases) {
    const Trivec s18 = front.rotatedZ(0.001f, back);
    const Trivec b19 = Trivec(50.0f, 0.0f).rotatedZ(0.01f, back).interpolated(back, 0.05f);
    const Trivec a19 = front.rotatedZ(0.01f, b19).interpolated(b19, 0.05f);
    const ModeCase cases[] = {
        {"gather: two points", 15, {front, back}, {Trivec(10.0f, 0.0f), back}, mouseAt(0.0f)},
        {"gather: the successor has already moved", 15, {front, Trivec(50.0f, 0.0f), back},
         {Trivec(5.5f, 0.0f), Trivec(55.0f, 0.0f), back}, mouseAt(0.0f)},
        {"gatherAndFollow: 98 from the mouse after the move", 17, {front, back},
         {moved.interpolated(Trivec(103.0f, 0.0f), 0.01f), back}, mouseAt(103.0f)},
        {"gatherAndFollow: 99 from the mouse", 17, {front, back},
         {moved.interpolated(Trivec(104.0f, 0.0f), 0.01f), back}, mouseAt(104.0f)},
        {"gatherAndFollow: exactly 100 from the mouse", 17, {front, back}, {moved, back}, mouseAt(105.0f)},
        {"gatherAndSwirl: 98 from the mouse after the move", 16, {front, back},
         {moved.rotatedZ(0.01f, Trivec(103.0f, 0.0f)), back}, mouseAt(103.0f)},
        {"gatherAndSwirl: exactly 100 from the mouse", 16, {front, back}, {moved, back}, mouseAt(105.0f)},
        {"coil", 18, {front, back}, {s18, back}, mouseAt(0.0f)},
        {"coilAndGather: turn, then move, after the successor", 19, {front, Trivec(50.0f, 0.0f), back},
         {a19, b19, back}, mouseAt(0.0f)},
    };
    for (const ModeCase& c : cases) expectModeCase(c);
}

// A run of equal points at the back, as the still-mouse append lays them.
TEST(ModesGather, EqualPointsAtTheBackStay) {
    const Trivec rest(7.0f, 7.0f), first(1.0f, 1.0f);
    const Trivec expected[] = {first.interpolated(rest, 0.1f), first.rotatedZ(0.001f, rest),
                               first.rotatedZ(0.01f, rest).interpolated(rest, 0.05f)};
    const int modes[] = {15, 18, 19};
    for (int i = 0; i < 3; ++i) {
        expectModeCase({"equal run", modes[i], {first, rest, rest, rest}, {expected[i], rest, rest, rest},
                        mouseAt(0.0f)});
    }
}

TEST(ModesGather, TheMouseRulesMoveAsStated) {
    const Trivec swirled = moved.rotatedZ(0.01f, Trivec(103.0f, 0.0f));
    EXPECT_NEAR(swirled.x, 5.005f, 1e-3f);
    EXPECT_NEAR(swirled.y, -0.980f, 1e-3f);  // up the screen: clockwise about the mouse
    const Trivec followed = moved.interpolated(Trivec(103.0f, 0.0f), 0.01f);
    EXPECT_NEAR(followed.x, 5.98f, 1e-5f);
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
