// testApp's update step on the headless window: the still-mouse append, the
// points handed to the mode, the mouse trail, the attractor, and the order
// of the window-size queries.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "headlessSketch.h"
#include "modeCases.h"
#include "testApp.h"

namespace {

// The attractor at frame 500 on 1024 x 768, worked out as the table below.
const Trivec pathAt500(0x1.248d0cp+10f, 0x1.2c382cp+6f, 0.0f);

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
        float x, y;
    };
    // python3, fractions.Fraction: a = H*cos(0.001 f) as a python float (the
    // double product), the exact a*cos(0.013 f) rounded to a 64-bit
    // significand, plus W//2 rounded to 64 bits, then to float, nearest-even;
    // y alike from H*sin(0.001 f), cos(0.02 f) and H//2. math.cos and
    // math.sin are glibc's, as the sketch's are.
    const Case cases[] = {
        {1, 1024, 768, 0x1.3ffbd2p+10f, 0x1.80c492p+8f},
        {777, 1024, 768, 0x1.539d74p+6f, -0x1.25ccfep+7f},
        {123456, 1920, 1080, 0x1.823b62p+10f, -0x1.3b7778p+8f},
        {4321, 1365, 767, 0x1.99d096p+8f, 0x1.6c6cc6p+8f},  // odd sizes: the halves truncate
        {-50, 1025, 769, 0x1.18db18p+10f, 0x1.6b3beap+8f},
        {500, 1024, 768, pathAt500.x, pathAt500.y},
        // At frame 0 the path is (W/2 + H, H/2): the amplitude is the height on both axes.
        {0, 1024, 768, 1280.0f, 384.0f},
        {0, 1920, 1080, 960.0f + 1080.0f, 540.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.f << " on " << c.w << " x " << c.h);
        window.resize(c.w, c.h);
        app->frameCount = c.f;
        app->attractor.z = 3.0f;  // not the path's
        app->update();
        EXPECT_TRUE(samePoint(app->attractor, Trivec(c.x, c.y, 3.0f)));
    }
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
    // Exact rationals: y - the double 0.1 rounded to float; 1 + 4 * 0.1f with
    // each step rounded to float.
    const Case cases[] = {
        {2, {Trivec(1.0f, 0x1.ccccccp-1f), Trivec(5.0f, 0x1.39999ap+2f)}},
        {15, {Trivec(0x1.666666p+0f, 0x1.666666p+0f), mouse}},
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
        EXPECT_TRUE(samePoint(app->attractor, pathAt500));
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
    // 1000 + -700 * 0.001f and 200 * 0.001f, each step rounded to float.
    EXPECT_TRUE(samePoints(app->stroke, {Trivec(0x1.f3a666p+9f, 0x1.99999ap-3f)}));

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
    // The offset (50, 0) turned by 0.01f: 50 * cos and 50 * sin of 0.01f
    // (glibc's, from python3) rounded to float, plus the pivot.
    EXPECT_TRUE(samePoints(app->stroke, {Trivec(0x1.2bfeb8p+7f, 0x1.91fffep+6f)}));
    EXPECT_TRUE(samePoint(app->attractor, Trivec(1280.0f, 384.0f)));
}

}  // namespace
