// testApp's update step on the headless window: the still-mouse append, the
// points handed to the mode, the mouse trail, the attractor, and the order
// of the window-size queries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "headlessSketch.h"
#include "modeCases.h"
#include "testApp.h"

namespace {

// The attractor's path at frame f in a W x H window, from its stated steps.
Trivec pathAt(int f, int w, int h, float z) {
    const double xReach = h * std::cos(0.001 * f);
    const double yReach = h * std::sin(0.001 * f);
    return Trivec((float)(w / 2 + (long double)xReach * std::cos(0.013 * f)),
                  (float)(h / 2 + (long double)yReach * std::cos(0.02 * f)), z);
}

// A sketch started on a 1024 x 768 headless window: setup and the first
// update have run; no display turn yet.
class UpdateStep : public ::testing::Test {
protected:
    void SetUp() override { app = sketch.start(); }

    // Forgets what the first update recorded.
    void clearTrail() { app->mouseTrail.clear(); }
    // The queries of one update, in order.
    std::string queriesOfUpdate() {
        window.queryLog.clear();
        window.recordQueries = true;
        app->update();
        window.recordQueries = false;
        return window.queryLog;
    }

    HeadlessSketch sketch;
    ofAppHeadlessWindow& window = sketch.window;
    testApp* app = nullptr;
};

TEST_F(UpdateStep, TheFirstUpdateRecordsTheOriginAndSendsTheAttractorPastTheRightEdge) {
    EXPECT_TRUE(samePoints(app->mouseTrail, {Trivec(0.0f, 0.0f, 0.0f)}));
    EXPECT_TRUE(samePoint(app->attractor, Trivec(1280.0f, 384.0f, 0.0f)));
    EXPECT_TRUE(app->stroke.empty());

    app->attractor = Trivec(1.0f, 2.0f, 7.0f);  // z is not the path's
    app->update();
    EXPECT_TRUE(samePoint(app->attractor, Trivec(1280.0f, 384.0f, 7.0f)));
}

TEST_F(UpdateStep, TheAttractorFollowsTheFrameCountAndTheWindow) {
    struct Case {
        int f, w, h;
    };
    const Case cases[] = {{1, 1024, 768}, {777, 1024, 768}, {123456, 1920, 1080}, {4321, 1365, 767}, {-50, 1025, 769}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        window.resize(c.w, c.h);
        app->frameCount = c.f;
        app->update();
        EXPECT_TRUE(samePoint(app->attractor, pathAt(c.f, c.w, c.h, 0.0f)));
    }
    // The amplitude is the height on both axes.
    window.resize(1920, 1080);
    app->frameCount = 0;
    app->update();
    EXPECT_TRUE(samePoint(app->attractor, Trivec(960.0f + 1080.0f, 540.0f, 0.0f)));
}

// The frame asks H, W for the screen centre and W, H, H, H for the
// attractor; the modes that ask put theirs in between.
TEST_F(UpdateStep, WindowQueriesComeInTheFramesOrder) {
    struct Case {
        int mode;
        std::vector<Trivec> stroke;
        const char* queries;
    };
    const Case cases[] = {
        {17, {Trivec(1.0f, 1.0f), Trivec(2.0f, 2.0f), Trivec(3.0f, 3.0f)}, "HW" "WHHH"},
        {4, {Trivec(1.0f, 1.0f), Trivec(2.0f, 2.0f)}, "HW" "HWHW" "WHHH"},
        {20, {Trivec(600.0f, 1.0f), Trivec(400.0f, 1.0f)}, "HW" "WWW" "WHHH"},
        {0, {Trivec(1.0f, 1.0f)}, "HW" "WHHH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        app->mode = c.mode;
        app->stroke.assign(c.stroke.begin(), c.stroke.end());
        EXPECT_EQ(queriesOfUpdate(), c.queries);
    }
}

TEST_F(UpdateStep, TheTrailKeepsTheLastTwentyMousePoints) {
    for (int n : {1, 20, 21, 45}) {
        SCOPED_TRACE(n);
        clearTrail();
        for (int i = 1; i <= n; ++i) {
            app->mouseX = i;
            app->mouseY = 2 * i;
            app->update();
        }
        std::vector<Trivec> expected;
        for (int i = n < 20 ? 1 : n - 19; i <= n; ++i) expected.push_back(Trivec((float)i, (float)(2 * i), 0.0f));
        EXPECT_TRUE(samePoints(app->mouseTrail, expected));
    }
}

TEST_F(UpdateStep, MouseIsStillWhenEveryPointLiesOnTheFront) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Trivec p(5.0f, 5.0f), q(6.0f, 5.0f);
    struct Case {
        const char* name;
        std::vector<Trivec> trail;
        bool still;
    };
    const Case cases[] = {
        {"empty", {}, true},
        {"one point", {p}, true},
        {"one NaN point", {Trivec(nan, 0.0f)}, true},
        {"three equal", {p, p, p}, true},
        {"twenty equal", std::vector<Trivec>(20, p), true},
        {"moved", {p, q}, false},
        {"moved and back", {p, q, p}, false},
        {"a NaN after the front", {p, p, Trivec(5.0f, nan)}, false},
        {"a NaN front", {Trivec(nan, 5.0f), p}, false},
        {"a z apart", {p, Trivec(5.0f, 5.0f, 1.0f)}, false},
    };
    for (const Case& c : cases) {
        app->mouseTrail.assign(c.trail.begin(), c.trail.end());
        EXPECT_EQ(app->mouseIsStill(), c.still) << c.name;
    }
}

// Appends per update while drawing with the pointer at rest: one at the
// first update after a move, then none until the 21st.
TEST_F(UpdateStep, TheStillMouseAppendsAfterAMoveOnceThenFromTheTwentyFirstUpdate) {
    clearTrail();
    app->mode = 0;  // no walk: the stroke shows only the appends
    app->isDrawing = true;
    app->mouseX = 5;
    app->mouseY = 5;
    for (int i = 1; i <= 25; ++i) {
        app->update();
        ASSERT_EQ(app->stroke.size(), (size_t)i) << "at rest, update " << i;
    }
    app->mouseX = 9;
    app->mouseY = 8;
    std::vector<int> appendedAt;
    for (int i = 1; i <= 22; ++i) {
        const size_t before = app->stroke.size();
        app->update();
        if (app->stroke.size() > before) appendedAt.push_back(i);
    }
    EXPECT_EQ(appendedAt, (std::vector<int>{1, 21, 22}));
    EXPECT_TRUE(samePoint(app->stroke.back(), Trivec(9.0f, 8.0f, 0.0f)));
    EXPECT_TRUE(samePoint(app->stroke[25], Trivec(9.0f, 8.0f, 0.0f)));
}

TEST_F(UpdateStep, NothingIsAppendedWhileNotDrawing) {
    app->mode = 0;
    app->isDrawing = false;
    for (int i = 0; i < 30; ++i) app->update();
    EXPECT_TRUE(app->stroke.empty());
}

// The appended point is the back point during the mode step of its update.
TEST_F(UpdateStep, TheStillMousePointTakesPartInItsOwnModeStep) {
    const Trivec front(1.0f, 1.0f), mouse(5.0f, 5.0f);
    struct Case {
        int mode;
        std::vector<Trivec> after;
    };
    const Case cases[] = {
        {2, {Trivec(1.0f, (float)(1.0L - 0.1)), Trivec(5.0f, (float)(5.0L - 0.1))}},
        {15, {front.interpolated(mouse, 0.1f), mouse}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        clearTrail();
        app->stroke = {front};
        app->mode = c.mode;
        app->isDrawing = true;
        app->mouseX = 5;
        app->mouseY = 5;
        app->update();
        EXPECT_TRUE(samePoints(app->stroke, c.after));
    }
}

// On an empty stroke, or with no mode of that number, only the trail and
// the attractor change: no draws and only the frame's own queries.
TEST_F(UpdateStep, WithNothingToWalkOnlyTheTrailAndTheAttractorChange) {
    const std::vector<Trivec> points{Trivec(300.0f, 200.0f), Trivec(310.0f, 205.0f)};
    struct Case {
        int mode;
        std::vector<Trivec> stroke;
    };
    std::vector<Case> cases;
    for (int mode = 1; mode <= 20; ++mode) cases.push_back({mode, {}});
    for (int mode : {0, 21, -1, 1000}) cases.push_back({mode, points});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        clearTrail();
        app->mode = c.mode;
        app->stroke.assign(c.stroke.begin(), c.stroke.end());
        app->mouseX = 40;
        app->mouseY = 30;
        app->attractor = Trivec(310.0f, 205.0f);  // near the points
        app->frameCount = 500;
        ScriptedRandom random;
        EXPECT_EQ(queriesOfUpdate(), "HWWHHH");
        EXPECT_EQ(random.draws(), 0);
        EXPECT_TRUE(samePoints(app->stroke, c.stroke));
        EXPECT_TRUE(samePoints(app->mouseTrail, {Trivec(40.0f, 30.0f)}));
        EXPECT_TRUE(samePoint(app->attractor, pathAt(500, 1024, 768, 0.0f)));
    }
}

// The mode sees this update's mouse point and screen centre, and the
// attractor as the previous update left it.
TEST_F(UpdateStep, TheModeSeesThisUpdatesPointsAndThePreviousAttractor) {
    app->mode = 9;
    app->mouseX = 300;
    app->mouseY = 200;
    app->stroke = {Trivec(1000.0f, 0.0f)};
    app->update();
    EXPECT_TRUE(samePoints(app->stroke, {Trivec(1000.0f, 0.0f).interpolated(Trivec(300.0f, 200.0f), 0.001f)}));

    window.resize(1025, 769);
    app->mode = 6;
    app->stroke = {Trivec(1512.0f, 384.0f)};
    app->update();
    EXPECT_TRUE(samePoints(app->stroke, {Trivec(1511.0f, 384.0f)}));

    window.resize(1024, 768);
    app->mode = 10;
    app->attractor = Trivec(100.0f, 100.0f);
    app->frameCount = 0;
    app->stroke = {Trivec(150.0f, 100.0f)};
    app->update();
    EXPECT_TRUE(samePoints(app->stroke, {Trivec(150.0f, 100.0f).rotatedZ(0.01f, Trivec(100.0f, 100.0f))}));
    EXPECT_TRUE(samePoint(app->attractor, Trivec(1280.0f, 384.0f)));
}

}  // namespace
