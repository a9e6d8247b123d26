// testApp::draw on real pixels and in feedback: the stroke a smoothed white
// line on black, the button as an outline or a fading disc, drawn twice, and
// one frame counted per draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "glFeedback.h"
#include "ofLoop.h"
#include "ofMain.h"
#include "pixels.h"
#include "realWindow.h"
#include "testApp.h"

namespace {

const Rgb black{0, 0, 0};
const int lit = 64;  // the smoothed edges of lines are grey

// The sketch with a look at every frame: the colour the kit cleared with,
// then the back buffer once draw is done. It stays in its 1024 x 768 window
// (setup's switch to full screen is undone) so that frames compare.
struct DrawProbe : testApp {
    std::function<void()> beforeDraw;
    // When set, runs in the sketch's draw's place.
    std::function<void()> drawInstead;
    // The sketch's draw caught in feedback mode (nothing reaches the pixels).
    bool feedback = false;
    std::vector<FeedbackItem> emitted;
    std::vector<Rgb> clearedTo;
    std::vector<int> counted;
    std::vector<Pixels> frames;

    void setup() override {
        testApp::setup();
        toggleFullScreen();
    }
    void draw() override {
        if (beforeDraw) beforeDraw();
        clearedTo.push_back(Pixels::readBack().at(700, 300));
        int before = frameCount;
        if (drawInstead) {
            drawInstead();
        } else if (feedback) {
            emitted = captureFeedback([this] { testApp::draw(); });
        } else {
            testApp::draw();
        }
        counted.push_back(frameCount - before);
        frames.push_back(Pixels::readBack());
    }
};

// The button: radius 30, its centre 30 from the left and bottom edges.
const Circle button{30.0, 738.0, 30.0};

class SketchDraw : public ::testing::Test {
protected:
    void SetUp() override {
        app = window.start(new DrawProbe);
        app->stroke.clear();
        displayTurn();  // the grey first frame
        ASSERT_EQ(windowHeight(), 768);
    }

    const Pixels& nextFrame() {
        displayTurn();
        return app->frames.back();
    }

    static double fromCentre(int x, int y) { return std::hypot(x + 0.5 - 30.0, y + 0.5 - 738.0); }
    // The button's corner, where its 60 x 60 square and smoothed rim lie.
    static bool nearButton(int x, int y) { return x < 64 && y >= 768 - 64; }
    static bool neutral(Rgb c) { return c.r == c.g && c.g == c.b; }

    // A white ring of radius 30 about (30, 738): black inside and outside,
    // lit on the rim in every direction that lies in the window.
    static void expectOutline(const Pixels& frame) {
        for (int y = 768 - 72; y < 768; ++y) {
            for (int x = 0; x < 72; ++x) {
                double r = fromCentre(x, y);
                if (r <= 27.0 || r >= 33.0) {
                    ASSERT_EQ(frame.at(x, y), black) << "(" << x << ", " << y << ") off the rim";
                } else {
                    ASSERT_TRUE(neutral(frame.at(x, y))) << "(" << x << ", " << y << ")";
                }
            }
        }
        for (int k = 0; k < 32; ++k) {
            double t = k * 2.0 * M_PI / 32.0;
            int brightest = 0;
            for (double r = 28.5; r <= 31.5; r += 0.25) {
                int x = (int)std::floor(30.0 + r * std::cos(t)), y = (int)std::floor(738.0 + r * std::sin(t));
                if (x >= 0 && y < 768) brightest = std::max(brightest, (int)frame.at(x, y).r);
            }
            EXPECT_GE(brightest, lit) << "no rim at angle " << t;
        }
    }

    RealWindow window;
    DrawProbe* app = nullptr;
};

TEST_F(SketchDraw, TheFirstFrameIsClearedGreyEveryLaterOneBlack) {
    nextFrame();
    nextFrame();
    ASSERT_EQ(app->clearedTo.size(), 3u);
    EXPECT_EQ(app->clearedTo[0], (Rgb{200, 200, 200}));
    EXPECT_EQ(app->clearedTo[1], black);
    EXPECT_EQ(app->clearedTo[2], black);
}

TEST_F(SketchDraw, TheStrokeIsAWhiteLineOnBlack) {
    app->stroke = {Trivec(100.5f, 100.5f), Trivec(300.5f, 100.5f), Trivec(300.5f, 400.5f)};
    const Pixels& frame = nextFrame();
    int lineRow = 0, lineColumn = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            if (nearButton(x, y)) continue;
            Rgb c = frame.at(x, y);
            bool onLine = (std::abs(y - 100) <= 2 && x >= 98 && x <= 302) ||
                          (std::abs(x - 300) <= 2 && y >= 98 && y <= 402);
            if (!onLine) {
                ASSERT_EQ(c, black) << "(" << x << ", " << y << ")";
                continue;
            }
            ASSERT_TRUE(neutral(c)) << c << " at (" << x << ", " << y << ")";
            lineRow += y == 100 && x > 110 && x < 290 && c.r >= 200;
            lineColumn += x == 300 && y > 110 && y < 390 && c.r >= 200;
        }
    }
    // Through both segments, white where the line runs along pixel centres.
    EXPECT_EQ(lineRow, 179);
    EXPECT_EQ(lineColumn, 279);
}

TEST_F(SketchDraw, TheButtonIsAnOutlineBeforeAnyClick) {
    EXPECT_EQ(app->fadeStartFrame, -1000);
    expectOutline(nextFrame());
}

// Filled discs after a click, d draws on; the stroke runs under the button.
struct FadeCase {
    int d, level;
};

TEST_F(SketchDraw, TheFilledDiscBrightensFromBlackToWhiteThenTheOutlineReturns) {
    const FadeCase cases[] = {{0, 0}, {1, 2}, {50, 127}, {99, 252}, {100, 255}};
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.d);
        app->stroke = {Trivec(0.5f, 737.5f), Trivec(200.5f, 737.5f)};
        app->beforeDraw = [this, c] { app->fadeStartFrame = app->frameCount - c.d; };
        const Pixels& frame = nextFrame();
        const Rgb disc{(uint8_t)c.level, (uint8_t)c.level, (uint8_t)c.level};
        for (int y = 768 - 60; y < 768; ++y) {
            for (int x = 0; x < 60; ++x) {
                // Pixels whose centres lie inside the 22-gon's inscribed circle.
                if (fromCentre(x, y) < 29.0) {
                    ASSERT_EQ(frame.at(x, y), disc) << "(" << x << ", " << y << ")";
                }
            }
        }
        EXPECT_GE(frame.at(100, 737).r, 200) << "the stroke beside the button";
    }

    app->stroke.clear();
    app->beforeDraw = [this] { app->fadeStartFrame = app->frameCount - 101; };
    expectOutline(nextFrame());
}

TEST_F(SketchDraw, EachDrawEmitsTheStrokeThenTheButtonTwiceAndCountsOneFrame) {
    // Strokes of none, one and four points, on pixel centres or not.
    const std::vector<std::vector<Trivec>> strokes = {
        {},
        {Trivec(200.5f, 200.5f)},
        {Trivec(100.5f, 100.5f), Trivec(300.25f, 120.75f), Trivec(250.0f, 400.0f), Trivec(600.5f, 50.5f)},
    };
    app->feedback = true;
    for (bool fading : {false, true}) {
        for (const std::vector<Trivec>& points : strokes) {
            SCOPED_TRACE(::testing::Message() << points.size() << " points, fading " << fading);
            app->stroke.clear();
            for (const Trivec& point : points) app->stroke.push_back(point);
            app->beforeDraw = [this, fading] {
                if (fading) app->fadeStartFrame = app->frameCount - 50;
            };
            int before = app->frameCount;
            displayTurn();
            EXPECT_EQ(app->frameCount, before + 1);
            EXPECT_EQ(app->counted.back(), 1);

            // One strip through the points in order: a segment per pair.
            const std::vector<FeedbackItem>& items = app->emitted;
            const size_t strip = points.empty() ? 0 : points.size() - 1;
            std::vector<Segment> lines = segments(items);
            std::vector<std::vector<ScreenVertex>> filled = polygons(items);
            ASSERT_GE(lines.size(), strip);
            for (size_t j = 0; j < strip; ++j) {
                const Trivec& a = points[j];
                const Trivec& b = points[j + 1];
                EXPECT_NEAR(lines[j].from.x, a.x, feedbackTolerance) << "segment " << j;
                EXPECT_NEAR(lines[j].from.y, a.y, feedbackTolerance) << "segment " << j;
                EXPECT_NEAR(lines[j].to.x, b.x, feedbackTolerance) << "segment " << j;
                EXPECT_NEAR(lines[j].to.y, b.y, feedbackTolerance) << "segment " << j;
            }
            for (size_t j = 0; j < strip; ++j) EXPECT_NE(items[j].kind, FeedbackItem::polygon) << "before the strip";
            // Then the button, twice: two loops, or two fans while it fades.
            if (fading) {
                EXPECT_EQ(lines.size(), strip);
                EXPECT_EQ(filled.size(), 40u);
                EXPECT_TRUE(isCircleFan(filled, 0, button));
                EXPECT_TRUE(isCircleFan(filled, 20, button));
            } else {
                EXPECT_EQ(lines.size(), strip + 44);
                EXPECT_TRUE(filled.empty());
                EXPECT_TRUE(isCircleLoop(lines, strip, button));
                EXPECT_TRUE(isCircleLoop(lines, strip + 22, button));
            }
            EXPECT_EQ(items.size(), strip + 44 - 4 * fading);
        }
    }
}

TEST_F(SketchDraw, TheSecondOutlineBrightensTheFirst) {
    const Pixels sketch = nextFrame();
    // One pass of the same outline, with setup's smoothing in force.
    app->drawInstead = [] {
        setColor(255, 255, 255);
        disableFill();
        drawCircle(30.0f, 738.0f, 30.0f);
    };
    const Pixels once = nextFrame();
    // White at coverage a blends over black to 255 a; over that again to
    // 255 (1 - (1 - a)^2). So each of the sketch's pixels is 255 (1 - (1 -
    // L / 255)^2) for the single pass's level L: to within 1.5, as L gives a
    // to half a level, the second pass doubles that, and it rounds again.
    int partly = 0;
    for (int y = 768 - 72; y < 768; ++y) {
        for (int x = 0; x < 72; ++x) {
            double a = once.at(x, y).r / 255.0;
            ASSERT_NEAR(sketch.at(x, y).r, 255.0 * (1.0 - (1.0 - a) * (1.0 - a)), 1.5)
                << "(" << x << ", " << y << ") once " << int(once.at(x, y).r);
            partly += a > 0.0 && a < 1.0;
        }
    }
    EXPECT_GT(partly, 100);
}

// A 45-degree stroke through pixel centres, looked at column by column away
// from its ends: the line's own pixel, the two beside it, and three more on
// each side.
TEST_F(SketchDraw, TheStrokeIsSmoothedAndBlended) {
    app->stroke = {Trivec(100.5f, 100.5f), Trivec(400.5f, 400.5f)};
    const Pixels& frame = nextFrame();
    int dimCore = 0, hardEdge = 0, strayLight = 0;
    std::ostringstream first;
    auto fault = [&](int& tally, const char* what, int x, int y) {
        if (dimCore + hardEdge + strayLight == 0)
            first << "first: " << what << " " << frame.at(x, y) << " at (" << x << ", " << y << ")";
        ++tally;
    };
    for (int x = 110; x <= 390; ++x) {
        // On the line, at least the share of the pixel that a one-pixel band
        // through its centre covers at 45 degrees: 1 - (3 - 2 sqrt 2) / 2 =
        // 0.914, so 233 (Mesa gives 255).
        if (frame.at(x, x).r < 233) fault(dimCore, "core", x, x);
        // Beside it, centres 0.71 off the line: its smoothed edge, blended
        // over the black to a grey strictly between.
        for (int y : {x - 1, x + 1}) {
            Rgb c = frame.at(x, y);
            if (!neutral(c) || c.r == 0 || c.r == 255) fault(hardEdge, "edge", x, y);
        }
        // Centres 1.41 pixels off and more are out of its reach: half its
        // width and half a pixel's diagonal make 1.21.
        for (int d = 2; d <= 4; ++d)
            for (int y : {x - d, x + d})
                if (frame.at(x, y) != black) fault(strayLight, "off the line", x, y);
    }
    EXPECT_EQ(dimCore, 0) << first.str();
    EXPECT_EQ(hardEdge, 0) << first.str();
    EXPECT_EQ(strayLight, 0) << first.str();
}

TEST_F(SketchDraw, AnEmptyOrOnePointStrokeDrawsNoLine) {
    const Pixels empty = nextFrame();
    app->stroke = {Trivec(200.5f, 200.5f)};
    const Pixels onePoint = nextFrame();
    EXPECT_EQ(empty.differences(onePoint), 0);
    int litOutside = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) litOutside += !nearButton(x, y) && empty.at(x, y) != black;
    }
    EXPECT_EQ(litOutside, 0);
    expectOutline(empty);
}

}  // namespace
