// The GLUT window on the test display: its size through start-up and after
// the switch to full screen, the loop turned through GLUT's callbacks, the
// cost of a size query and the pointer shown and hidden.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "hookApp.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofCursor.h"
#include "ofLoop.h"
#include "pixels.h"
#include "xPointer.h"

namespace {

struct Size {
    int width, height;
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << "x" << s.height; }

Size windowSize() { return Size{windowWidth(), windowHeight()}; }

// The test display's screen, as the test script starts it.
const Size screen{1280, 1024};

class KitWindow : public ::testing::Test {
protected:
    void SetUp() override {
        openWindow(1024, 768, 0);
        glut = dynamic_cast<ofAppGlutWindow*>(currentWindow());
        ASSERT_NE(glut, nullptr);
        app = new HookApp;
        app->onResized = [this](int w, int h) { resizes.push_back(Size{w, h}); };
    }
    void TearDown() override { closeApp(); }

    // Lets GLUT handle X's events until a reshape to size has arrived.
    bool pumpUntilReshapedTo(Size size) {
        for (int i = 0; i < 200; ++i) {
            glut->pollEvents();
            if (!resizes.empty() && resizes.back() == size) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    ofAppGlutWindow* glut = nullptr;
    HookApp* app = nullptr;
    std::vector<Size> resizes;
};

TEST_F(KitWindow, WindowSizedThroughSetupAndFirstUpdateScreenSizedAfterFirstTurn) {
    Size inSetup{}, inFirstUpdate{}, inFirstDraw{};
    app->onSetup = [&] {
        inSetup = windowSize();
        toggleFullScreen();
    };
    app->onUpdate = [&] {
        if (app->updates == 1) inFirstUpdate = windowSize();
    };
    app->onDraw = [&] { inFirstDraw = windowSize(); };
    startApp(app);
    EXPECT_EQ(inSetup, (Size{1024, 768}));
    EXPECT_EQ(inFirstUpdate, (Size{1024, 768}));

    displayTurn();
    EXPECT_EQ(inFirstDraw, screen);
    EXPECT_EQ(windowSize(), screen);
    ASSERT_TRUE(pumpUntilReshapedTo(screen));
    EXPECT_EQ(windowSize(), screen);

    // The next turn draws over the whole screen.
    Pixels drawn;
    app->onDraw = [&] { drawn = Pixels::readBack(); };
    displayTurn();
    EXPECT_EQ(drawn.width(), screen.width);
    EXPECT_EQ(drawn.height(), screen.height);
    EXPECT_EQ(drawn.count(Rgb{200, 200, 200}), screen.width * screen.height);
}

TEST_F(KitWindow, ToggleBackReturnsToTheWindowSize) {
    app->onSetup = [] { toggleFullScreen(); };
    startApp(app);
    displayTurn();
    ASSERT_TRUE(pumpUntilReshapedTo(screen));
    toggleFullScreen();
    EXPECT_EQ(windowSize(), screen);  // applied at the next display turn
    displayTurn();
    EXPECT_EQ(windowSize(), (Size{1024, 768}));
    ASSERT_TRUE(pumpUntilReshapedTo(Size{1024, 768}));
    EXPECT_EQ(windowSize(), (Size{1024, 768}));
}

TEST_F(KitWindow, GlutCallbacksTurnTheLoop) {
    startApp(app);
    EXPECT_EQ(app->updates, 1);
    EXPECT_EQ(app->draws, 0);
    // An idle turn asks for a redisplay, which GLUT's next pass delivers.
    idleTurn();
    EXPECT_EQ(app->updates, 2);
    // GLUT redisplays only a window the server has mapped, which may take a
    // moment on a busy display.
    for (int i = 0; i < 400 && app->draws == 0; ++i) {
        glut->pollEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(app->draws, 1);
}

TEST_F(KitWindow, SizeQueriesAreCheap) {
    // A round trip to the X server per query would take tens of seconds.
    startApp(app);
    const int calls = 1000000;
    long sum = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) sum += windowWidth() + windowHeight();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(sum, long(calls) * (1024 + 768));
    EXPECT_LT(seconds, 0.5);
    RecordProperty("nanoseconds_per_query", static_cast<int>(seconds * 1e9 / (2.0 * calls)));
}

TEST_F(KitWindow, HidingThePointerHidesItOverTheWindow) {
    if (!canSeePointer()) GTEST_SKIP() << "no XFixes";
    startApp(app);
    unsigned long window = currentGlWindow();
    ASSERT_NE(window, 0u);
    auto shows = [&] {
        glut->pollEvents();  // sends GLUT's pointer change to the server
        bool visible = false;
        EXPECT_TRUE(pointerShowsOver(window, visible));
        return visible;
    };
    ASSERT_EQ(cursorCounter(), 0);
    EXPECT_TRUE(shows());
    showCursor(false);
    EXPECT_FALSE(shows());
    showCursor(false);
    showCursor(true);
    EXPECT_FALSE(shows());  // the counter is still -1
    showCursor(true);
    EXPECT_TRUE(shows());
}

}  // namespace
