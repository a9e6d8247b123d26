// testApp::draw on real pixels: the stroke white on black, the button as an
// outline or a fading disc, two circles and one frame counted per draw.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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
    // Below 0 the sketch's own draw; otherwise a reference frame drawn with
    // the same calls and this many circles.
    int referenceCircles = -1;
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
        if (referenceCircles < 0) {
            testApp::draw();
        } else {
            drawReference(referenceCircles);
        }
        counted.push_back(frameCount - before);
        frames.push_back(Pixels::readBack());
    }
    void drawReference(int circles) {
        setBackground(0, 0, 0);
        disableFill();
        setColor(255, 255, 255);
        glEnable(GL_LINE_SMOOTH);
        glBegin(GL_LINE_STRIP);
        glEnd();
        disableFill();
        for (int i = 0; i < circles; ++i) drawCircle(buttonRadius, windowHeight() - buttonRadius, buttonRadius);
    }
};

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

TEST_F(SketchDraw, EachDrawMakesTwoCirclesAndCountsOneFrame) {
    const Pixels sketch = nextFrame();
    app->referenceCircles = 2;
    const Pixels twice = nextFrame();
    app->referenceCircles = 1;
    const Pixels once = nextFrame();
    EXPECT_EQ(sketch.differences(twice), 0);
    // The second smoothed outline brightens the first one's edge.
    EXPECT_GT(sketch.differences(once), 0);

    app->referenceCircles = -1;
    app->beforeDraw = [this] { app->fadeStartFrame = app->frameCount - 50; };
    nextFrame();
    for (size_t i = 0; i < app->counted.size(); ++i) {
        if (i == 2 || i == 3) continue;  // the reference frames count nothing
        EXPECT_EQ(app->counted[i], 1) << "draw " << i;
    }
    EXPECT_EQ(app->frameCount, 3);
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
