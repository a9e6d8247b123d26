// The four stroke walks (order, neighbours, the point left out) and the mode
// dispatch: every mode on an empty and a one-point stroke, and no mode at all.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "modeCases.h"
#include "ofAppHeadlessWindow.h"
#include "strokeWalks.h"

namespace {

// Points whose x numbers them: 0, 1, 2, ...
TrivecQueue numbered(int n) {
    TrivecQueue stroke;
    for (int i = 0; i < n; ++i) stroke.push_back(Trivec((float)i, 0.0f));
    return stroke;
}

std::vector<float> xs(const TrivecQueue& stroke) {
    std::vector<float> out;
    for (const Trivec& p : stroke) out.push_back(p.x);
    return out;
}

TEST(StrokeWalks, VisitEveryPointInTheirOrder) {
    for (int n : {0, 1, 4}) {
        SCOPED_TRACE(n);
        TrivecQueue stroke = numbered(n);
        std::vector<float> seen;
        walkFrontToBack(stroke, [&](Trivec& q) { seen.push_back(q.x); });
        std::vector<float> frontToBack = xs(stroke);
        EXPECT_EQ(seen, frontToBack);

        seen.clear();
        walkBackToFront(stroke, [&](Trivec& q) { seen.push_back(q.x); });
        EXPECT_EQ(seen, std::vector<float>(frontToBack.rbegin(), frontToBack.rend()));
    }
}

// Every point becomes its neighbour plus one: the neighbour seen is the one
// already changed, and the left-out point is chosen by position even though
// all points start equal.
TEST(StrokeWalks, NeighbourWalksSeeTheChangedNeighbourAndSkipTheEnd) {
    TrivecQueue stroke(4, Trivec(7.0f, 7.0f));
    walkFrontToBackWithPredecessor(stroke, [](Trivec& q, const Trivec& p) { q.x = p.x + 1.0f; });
    EXPECT_EQ(xs(stroke), (std::vector<float>{7, 8, 9, 10}));

    stroke.assign(4, Trivec(7.0f, 7.0f));
    walkBackToFrontWithSuccessor(stroke, [](Trivec& q, Trivec s) { q.x = s.x + 1.0f; });
    EXPECT_EQ(xs(stroke), (std::vector<float>{10, 9, 8, 7}));
}

TEST(StrokeWalks, NeighbourWalksRunNoRuleOnFewerThanTwoPoints) {
    for (int n : {0, 1}) {
        TrivecQueue stroke = numbered(n);
        int calls = 0;
        walkFrontToBackWithPredecessor(stroke, [&](Trivec&, const Trivec&) { ++calls; });
        walkBackToFrontWithSuccessor(stroke, [&](Trivec&, Trivec) { ++calls; });
        EXPECT_EQ(calls, 0) << n << " points";
    }
}

// What one point does in each mode: whether it moves, the draws it takes and
// the window queries it makes. The point lies near the attractor, away from
// the mouse and the centre, so every mode that can move it does.
struct OnePoint {
    int mode;
    bool moves;
    int draws;
    const char* queries;
};

const OnePoint onePoint[] = {
    {1, true, 2, ""},    {2, true, 0, ""},    {3, true, 0, ""},    {4, true, 0, "HW"},
    {5, true, 1, ""},    {6, true, 0, ""},    {7, true, 0, ""},    {8, true, 0, ""},
    {9, true, 0, ""},    {10, true, 0, ""},   {11, true, 1, ""},   {12, true, 0, ""},
    {13, false, 0, ""},  {14, false, 0, ""},  {15, false, 0, ""},  {16, false, 0, ""},
    {17, false, 0, ""},  {18, false, 0, ""},  {19, false, 0, ""},  {20, true, 0, "WW"},
};

const ModeInputs around{Trivec(250.0f, 180.0f), Trivec(512.0f, 384.0f), Trivec(310.0f, 205.0f)};

TEST(ModeDispatch, EveryModeOnOnePoint) {
    const Trivec point(300.0f, 200.0f);
    for (const OnePoint& c : onePoint) {
        SCOPED_TRACE(c.mode);
        ofAppHeadlessWindow& window = openHeadless();
        TrivecQueue stroke{point};
        ScriptedRandom random({1000, 20000});
        runMode(c.mode, stroke, around);
        EXPECT_EQ(random.draws(), c.draws);
        ASSERT_EQ(stroke.size(), 1u);
        EXPECT_EQ(!samePoint(stroke.front(), point), c.moves);
        EXPECT_EQ(window.queryLog, c.queries);
    }
}

// Modes 13 to 19 leave a lone point alone even with the mouse right on it.
TEST(ModeDispatch, NeighbourModesLeaveALonePointUnderTheMouse) {
    const Trivec point(300.0f, 200.0f);
    for (int mode = 13; mode <= 19; ++mode) {
        TrivecQueue stroke{point};
        runMode(mode, stroke, ModeInputs{point, Trivec(512.0f, 384.0f), point});
        EXPECT_TRUE(samePoints(stroke, {point})) << "mode " << mode;
    }
}

TEST(ModeDispatch, EveryModeOnAnEmptyStrokeDoesNothing) {
    for (int mode = 1; mode <= 20; ++mode) {
        expectModeCase({"empty", mode, {}, {}, around});
    }
}

TEST(ModeDispatch, NoModeOutsideOneToTwenty) {
    const std::vector<Trivec> points{Trivec(300.0f, 200.0f), Trivec(310.0f, 205.0f), Trivec(900.0f, 10.0f)};
    for (int mode : {0, 21, -1, -17, INT_MIN, INT_MAX}) {
        expectModeCase({"out of range", mode, points, points, around});
    }
}

}  // namespace
