// testApp's set-up, mouse and key handlers, restart and the pointer, driven
// through the headless window's turns so that the kit's routing runs too.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bits.h"
#include "headlessSketch.h"
#include "ofMain.h"
#include "testApp.h"

namespace {

// Every field of the sketch, to show that a handler changed nothing.
struct Fields {
    int mouseX, mouseY;
    float buttonRadius;
    int fadeStartFrame, frameCount;
    std::vector<uint32_t> stroke;
    bool isDrawing;
    int mode;
    std::vector<uint32_t> mouseTrail, attractor;
    bool cursorShown;

    explicit Fields(const testApp& app)
        : mouseX(app.mouseX), mouseY(app.mouseY), buttonRadius(app.buttonRadius),
          fadeStartFrame(app.fadeStartFrame), frameCount(app.frameCount), stroke(bitsOf(app.stroke)),
          isDrawing(app.isDrawing), mode(app.mode), mouseTrail(bitsOf(app.mouseTrail)),
          attractor(bitsOf({app.attractor})), cursorShown(app.cursorShown) {}

    bool operator==(const Fields& o) const {
        return mouseX == o.mouseX && mouseY == o.mouseY && buttonRadius == o.buttonRadius &&
               fadeStartFrame == o.fadeStartFrame && frameCount == o.frameCount && stroke == o.stroke &&
               isDrawing == o.isDrawing && mode == o.mode && mouseTrail == o.mouseTrail &&
               attractor == o.attractor && cursorShown == o.cursorShown;
    }
};

// Keeps a copy of the fields as setup left them, before the first update.
struct SetupProbe : testApp {
    void setup() override {
        testApp::setup();
        afterSetup.emplace_back(*this);
        counterAfterSetup = cursorCounter();
    }
    std::vector<Fields> afterSetup;
    int counterAfterSetup = 0;
};

// A sketch on a 1024 x 768 headless window whose full screen is also
// 1024 x 768, after its first display turn (mouse events pass from then on).
class SketchInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(cursorCounter(), 0);
        app = sketch.start();
        window.display();
        ASSERT_EQ(windowHeight(), 768);
    }

    // A non-empty stroke, a mode no restart gives and a known frame count,
    // so that a restart and its fade show.
    void prepareForRestart() {
        app->stroke = {Trivec(1.0f, 2.0f), Trivec(3.0f, 4.0f)};
        app->mode = 0;
        app->frameCount = 42;
        setRandomSource([] { return 6554; });  // 1 + floor(20 * 6554 / 32768) = 5
    }
    bool restarted() const { return app->stroke.empty() && app->mode == 5; }

    HeadlessSketch sketch;
    ofAppHeadlessWindow& window = sketch.window;
    testApp* app = nullptr;
};

TEST(SketchSetup, LeavesTheStartStateAndHidesThePointer) {
    ASSERT_EQ(cursorCounter(), 0);
    HeadlessSketch sketch(1920, 1080);
    ofAppHeadlessWindow& window = sketch.window;
    sketch.open();
    window.recordQueries = true;
    SetupProbe* app = sketch.run<SetupProbe>();

    ASSERT_EQ(app->afterSetup.size(), 1u);
    const Fields& f = app->afterSetup[0];
    EXPECT_EQ(f.buttonRadius, 30.0f);
    EXPECT_EQ(f.mode, 17);
    EXPECT_EQ(f.frameCount, 0);
    EXPECT_EQ(f.fadeStartFrame, -1000);
    EXPECT_FALSE(f.isDrawing);
    EXPECT_TRUE(f.stroke.empty());
    EXPECT_TRUE(f.mouseTrail.empty());
    // From the 1024 x 768 window: full screen waits for the first display turn.
    EXPECT_EQ(f.attractor, bitsOf({Trivec(512.0f, 384.0f, 0.0f)}));
    EXPECT_EQ(window.queryLog.substr(0, 2), "WH");
    EXPECT_FALSE(f.cursorShown);
    EXPECT_EQ(app->counterAfterSetup, -1);
    EXPECT_FALSE(window.pointerVisible);

    EXPECT_EQ(window.fullScreenRequests, 0);
    window.display();
    EXPECT_EQ(window.fullScreenRequests, 1);
    EXPECT_EQ(windowHeight(), 1080);
}

struct PressCase {
    int height, x, y;
    bool restarts;
};

// The hit square in whole pixels: columns up to 59, rows from the height
// less 59 down, the window's bottom row and anything below it included.
const PressCase pressCases[] = {
    {768, 59, 709, true},   // the square's top-right pixel
    {768, 0, 767, true},    // the window's bottom-left pixel
    {768, 60, 709, false},  // one column right of the square
    {768, 59, 708, false},  // one row above it
    {768, 500, 300, false},
    {1080, 59, 1021, true},
    {1080, 60, 1021, false},
    {1080, 59, 1020, false},
    {1080, 0, 1079, true},
    {600, 59, 541, true},
    {600, 60, 541, false},
    {600, 59, 540, false},
    {600, -1, 600, true},  // left of and below the window: still the square
    {1, 59, -58, true},
    {1, 60, -58, false},
    {1, 59, -59, false},
    {1, 0, 0, true},
    {0, 59, -59, true},
    {0, 60, -59, false},
    {0, 59, -60, false},
    {0, 0, 0, true},
};

TEST_F(SketchInput, PressHitsTheSquareAroundTheButtonWithAnyButton) {
    for (const PressCase& c : pressCases) {
        window.resize(1024, c.height);
        for (int button = 0; button < 3; ++button) {
            SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") in a window " << c.height
                                            << " high, button " << button);
            prepareForRestart();
            app->isDrawing = false;
            app->fadeStartFrame = -1000;
            window.mousePressed(c.x, c.y, button);
            EXPECT_EQ(restarted(), c.restarts);
            EXPECT_EQ(app->isDrawing, !c.restarts);
            EXPECT_EQ(app->fadeStartFrame, c.restarts ? 42 : -1000);
            EXPECT_EQ(app->stroke.size(), c.restarts ? 0u : 2u);
            window.mouseReleased(c.x, c.y, button);
            EXPECT_FALSE(app->isDrawing);
        }
    }
}

TEST_F(SketchInput, PressAsksTheHeightOnlyWhenTheColumnIsInside) {
    int before = window.heightQueries;
    window.mousePressed(60, 760, 0);
    EXPECT_EQ(window.heightQueries, before);
    window.mousePressed(59, 100, 0);
    EXPECT_EQ(window.heightQueries, before + 1);
}

TEST_F(SketchInput, PressReadsTheMouseFieldsNotItsArguments) {
    prepareForRestart();
    app->mouseX = 10;
    app->mouseY = 760;
    app->mousePressed(500, 10, 0);
    EXPECT_TRUE(restarted());

    app->isDrawing = false;
    app->mouseX = 500;
    app->mouseY = 10;
    app->mousePressed(10, 760, 0);
    EXPECT_TRUE(app->isDrawing);
}

TEST_F(SketchInput, SecondButtonOnTheCornerRestartsAndKeepsDrawing) {
    for (int releasedFirst : {0, 2}) {
        SCOPED_TRACE(releasedFirst);
        prepareForRestart();
        window.mousePressed(500, 300, 0);
        ASSERT_TRUE(app->isDrawing);
        window.mousePressed(10, 760, 2);
        EXPECT_TRUE(restarted());
        EXPECT_TRUE(app->isDrawing);
        // Either release clears it, though the other button is still down.
        window.mouseReleased(releasedFirst == 0 ? 500 : 10, releasedFirst == 0 ? 300 : 760, releasedFirst);
        EXPECT_FALSE(app->isDrawing);
    }
}

TEST_F(SketchInput, DragAfterAPressOnTheButtonDrawsTheNewStroke) {
    prepareForRestart();
    window.mousePressed(10, 760, 0);
    ASSERT_TRUE(restarted());
    window.mouseDragged(20, 750);
    window.mouseDragged(100, 200);
    EXPECT_EQ(bitsOf(app->stroke), bitsOf({Trivec(20.0f, 750.0f, 0.0f), Trivec(100.0f, 200.0f, 0.0f)}));
}

TEST_F(SketchInput, DragAppendsTheMousePositionWhateverIsDrawingSays) {
    for (bool drawing : {false, true}) {
        SCOPED_TRACE(drawing);
        app->stroke.clear();
        app->isDrawing = drawing;
        window.mouseDragged(7, 8);
        window.mouseDragged(1023, 0);
        EXPECT_EQ(bitsOf(app->stroke), bitsOf({Trivec(7.0f, 8.0f, 0.0f), Trivec(1023.0f, 0.0f, 0.0f)}));
        EXPECT_EQ(app->isDrawing, drawing);
    }
    // The arguments are not read.
    app->stroke.clear();
    app->mouseX = 3;
    app->mouseY = 4;
    app->mouseDragged(100, 200, 1);
    EXPECT_EQ(bitsOf(app->stroke), bitsOf({Trivec(3.0f, 4.0f, 0.0f)}));
}

TEST_F(SketchInput, SpaceRestartsWithoutTheFadeTheButtonWithIt) {
    prepareForRestart();
    app->fadeStartFrame = -1000;
    window.keyPressed(' ');
    EXPECT_TRUE(restarted());
    EXPECT_EQ(app->fadeStartFrame, -1000);

    prepareForRestart();
    window.mousePressed(30, 738, 0);
    EXPECT_TRUE(restarted());
    EXPECT_EQ(app->fadeStartFrame, 42);
}

TEST_F(SketchInput, RestartChangesOnlyTheStrokeAndTheMode) {
    app->mouseTrail = {Trivec(5.0f, 6.0f)};
    app->isDrawing = true;
    prepareForRestart();
    Fields before(*app);
    app->restart();
    Fields after(*app);
    EXPECT_TRUE(after.stroke.empty());
    EXPECT_EQ(after.mode, 5);
    after.stroke = before.stroke;
    after.mode = before.mode;
    EXPECT_TRUE(after == before);
}

TEST_F(SketchInput, MTogglesThePointerAndTwiceRestoresTheCounter) {
    ASSERT_EQ(cursorCounter(), -1);
    window.keyPressed('m');
    EXPECT_TRUE(app->cursorShown);
    EXPECT_TRUE(window.pointerVisible);
    EXPECT_EQ(cursorCounter(), 0);
    window.keyPressed('m');
    EXPECT_FALSE(app->cursorShown);
    EXPECT_FALSE(window.pointerVisible);
    EXPECT_EQ(cursorCounter(), -1);
}

TEST_F(SketchInput, OtherKeysDoNothing) {
    int drawn = 0;
    setRandomSource([&drawn] { ++drawn; return 0; });
    app->stroke = {Trivec(1.0f, 2.0f)};
    Fields before(*app);
    int counter = cursorCounter();
    window.keyPressed('M');  // 77: only lower case m toggles
    window.keyPressed('a');
    window.specialKeyPressed(109);  // reaches keyPressed as 365
    app->keyPressed(32 + 256);
    app->keyPressed(27);  // Escape: the kit ends the program, the sketch does nothing
    EXPECT_TRUE(Fields(*app) == before);
    EXPECT_EQ(cursorCounter(), counter);
    EXPECT_EQ(drawn, 0);
}

TEST_F(SketchInput, RestartMapsTheGeneratorValueToAMode) {
    const struct { int r, mode; } cases[] = {{0, 1}, {1638, 1}, {1639, 2}, {32767, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        int drawn = 0;
        int r = c.r;
        setRandomSource([&drawn, r] { ++drawn; return r; });
        app->restart();
        EXPECT_EQ(app->mode, c.mode);
        EXPECT_EQ(drawn, 1);
    }
}

TEST_F(SketchInput, MoveAndKeyReleaseChangeNothingButTheMouseFields) {
    app->stroke = {Trivec(1.0f, 2.0f)};
    app->isDrawing = true;
    window.mouseMoved(11, 12);
    EXPECT_EQ(app->mouseX, 11);
    EXPECT_EQ(app->mouseY, 12);
    Fields before(*app);
    window.mouseMoved(11, 12);
    window.keyReleased(' ');
    window.keyReleased('m');
    app->mouseMoved(300, 400);
    EXPECT_TRUE(Fields(*app) == before);
}

// Each of draw's two circles asks the height anew, so the button follows the
// window's bottom edge from the draw on which the size changes.
TEST_F(SketchInput, DrawAsksTheHeightForEachCircle) {
    window.recordQueries = true;
    window.display();
    EXPECT_EQ(window.queryLog, "HH");
}

TEST(SketchBeforeTheFirstFrame, MouseEventsAreDroppedKeysPass) {
    HeadlessSketch sketch;
    ofAppHeadlessWindow& window = sketch.window;
    testApp* app = sketch.start();
    Fields before(*app);
    window.mousePressed(10, 760, 0);
    window.mouseDragged(100, 100);
    window.mousePressed(500, 300, 1);
    window.mouseReleased(500, 300, 1);
    window.mouseMoved(5, 5);
    EXPECT_TRUE(Fields(*app) == before);

    setRandomSource([] { return 32767; });
    window.keyPressed(' ');
    EXPECT_EQ(app->mode, 20);
}

}  // namespace
