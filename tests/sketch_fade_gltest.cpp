// The restart button on real pixels over long runs: a press just before the
// frame count wraps fades in across the wrap, and far from a press the
// button is an outline on either side of it.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "ofLoop.h"
#include "ofMain.h"
#include "pixels.h"
#include "testApp.h"

namespace {

const int corner = 72;  // the bottom-left square that holds the button and its rim
const int outline = -1, neither = -2;

// Distance of a corner pixel's centre from the button's centre (30, 738).
double fromCentre(int x, int row) { return std::hypot(x + 0.5 - 30.0, 768 - corner + row + 0.5 - 738.0); }

bool litRimEverywhere(const Pixels& p) {
    for (int k = 0; k < 32; ++k) {
        double t = k * 2.0 * M_PI / 32.0;
        int brightest = 0;
        for (double r = 28.5; r <= 31.5; r += 0.25) {
            int x = (int)std::floor(30.0 + r * std::cos(t));
            int row = (int)std::floor(738.0 + r * std::sin(t)) - (768 - corner);
            if (x >= 0 && row < corner) brightest = std::max(brightest, (int)p.at(x, row).r);
        }
        if (brightest < 64) return false;
    }
    return true;
}

// What the button shows: the grey of a filled disc (every pixel the disc's
// grey or black, the inside all grey), outline (black inside, a grey rim
// lit all round), or neither.
int buttonLook(const Pixels& p) {
    const Rgb black{0, 0, 0};
    bool blackInside = true, lightRim = true, oneGrey = true, greyInside = true;
    const Rgb centre = p.at(30, corner - 30);
    for (int row = 0; row < corner; ++row) {
        for (int x = 0; x < corner; ++x) {
            Rgb c = p.at(x, row);
            double r = fromCentre(x, row);
            if (r <= 27.0 && c != black) blackInside = false;
            if (r > 27.0 && r < 33.0 && !(c.r == c.g && c.g == c.b)) lightRim = false;
            if (r >= 33.0 && c != black) lightRim = false;
            if (c != centre && c != black) oneGrey = false;
            if (r < 29.0 && c != centre) greyInside = false;
        }
    }
    if (blackInside && lightRim && litRimEverywhere(p)) return outline;
    if (oneGrey && greyInside && centre.r == centre.g && centre.g == centre.b) return centre.r;
    return neither;
}

// The sketch in its 1024 x 768 window (setup's switch to full screen is
// undone), noting what each draw showed of the button.
struct ButtonProbe : testApp {
    std::vector<int> looks;

    void setup() override {
        testApp::setup();
        toggleFullScreen();
    }
    void draw() override {
        testApp::draw();
        looks.push_back(buttonLook(Pixels::read(GL_BACK, corner, corner)));
    }
};

class SketchFade : public ::testing::Test {
protected:
    void SetUp() override {
        openWindow(1024, 768, 0);
        app = new ButtonProbe;
        startApp(app);
        app->stroke.clear();
        displayTurn();  // the grey first frame
        ASSERT_EQ(windowHeight(), 768);
        app->looks.clear();
    }
    void TearDown() override { closeApp(); }

    ButtonProbe* app = nullptr;
};

TEST_F(SketchFade, APressJustBeforeTheWrapFadesInAcrossIt) {
    app->frameCount = INT_MAX - 50;
    mousePressedEvent(10, 760, 0);
    mouseReleasedEvent(10, 760, 0);
    ASSERT_EQ(app->fadeStartFrame, INT_MAX - 50);
    for (int i = 0; i < 105; ++i) displayTurn();
    EXPECT_EQ(app->frameCount, INT_MIN + 54);
    ASSERT_EQ(app->looks.size(), 105u);
    for (int d = 0; d < 105; ++d) {
        EXPECT_EQ(app->looks[d], d <= 100 ? d * 255 / 100 : outline) << d << " draws after the press";
    }
}

TEST_F(SketchFade, FarFromAPressTheButtonIsAnOutlineEitherSideOfTheWrap) {
    const struct { int frameCount, fadeStartFrame; } cases[] = {
        {INT_MAX, -1000}, {INT_MIN, -1000}, {INT_MIN, 0}, {INT_MAX, INT_MIN}, {42, 43}};
    for (const auto& c : cases) {
        app->frameCount = c.frameCount;
        app->fadeStartFrame = c.fadeStartFrame;
        displayTurn();
        EXPECT_EQ(app->looks.back(), outline) << c.frameCount << " after a press at " << c.fadeStartFrame;
    }
}

}  // namespace
