// The GLUT window on the test display: its size through start-up, after the
// switch to full screen and whatever a window manager or a resize does, the
// loop turned through GLUT's callbacks, the cost of a size query, the
// pointer shown (as the root shows it) and hidden, and the pointer's moves
// with no button held.
#include <GL/gl.h>
#include <gtest/gtest.h>
// After gtest, whose own names Xlib's macros (None, Bool) would replace.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <GL/glx.h>

#include <functional>
#include <memory>
#include <vector>

#include "childProcess.h"
#include "glutEvents.h"
#include "hookApp.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofCursor.h"
#include "ofLoop.h"
#include "pixels.h"
#include "realWindow.h"
#include "testScreen.h"
#include "testWindowManager.h"
#include "xPointer.h"

namespace {

struct Size {
    int width, height;
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << "x" << s.height; }

Size windowSize() { return Size{windowWidth(), windowHeight()}; }

// A connection of the test's own to the test display.
Display* testDisplay() {
    static Display* connection = XOpenDisplay(nullptr);
    return connection;
}

// The size the X server gives the kit's window.
Size serverSize() {
    XWindowAttributes a;
    if (!XGetWindowAttributes(testDisplay(), currentGlWindow(), &a)) return Size{0, 0};
    return Size{a.width, a.height};
}

// The viewport the current draw has.
Size viewportSize() {
    GLint v[4] = {};
    glGetIntegerv(GL_VIEWPORT, v);
    return Size{v[2], v[3]};
}

// The test display's screen.
const Size screen{testScreenWidth, testScreenHeight};

class KitWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // GLUT's window cannot be closed and opened anew, and these tests
        // leave it switched or resized.
        static int opened = 0;
        ASSERT_EQ(opened++, 0) << "one KitWindow test per process: run them through ctest, or pick one with "
                                  "--gtest_filter";
        openRealWindow();
        glut = dynamic_cast<ofAppGlutWindow*>(currentWindow());
        ASSERT_NE(glut, nullptr);
        app = new HookApp;
        app->onResized = [this](int w, int h) { resizes.push_back(Size{w, h}); };
    }
    void TearDown() override { closeApp(); }

    // Lets GLUT handle X's events until done() holds, or until gone() says
    // it never will. The server answers within milliseconds on an idle
    // machine; the budget is for a loaded one.
    bool pumpUntil(const std::function<bool()>& done, const std::function<bool()>& gone = nullptr) {
        return pumpGlutEventsUntil(done, 20.0, gone);
    }

    // Lets GLUT handle X's events until the server has mapped its window
    // and GLUT has had what the map brought (the expose, its first reshape).
    bool pumpUntilMapped() {
        unsigned long window = currentGlWindow();
        bool mapped = pumpUntil([&] {
            XWindowAttributes a;
            return XGetWindowAttributes(testDisplay(), window, &a) && a.map_state == IsViewable;
        });
        pumpGlutEventsAfterRoundTrip();
        return mapped;
    }

    // Lets GLUT handle X's events until a reshape to size has arrived.
    bool pumpUntilReshapedTo(Size size) {
        return pumpUntil([&] { return !resizes.empty() && resizes.back() == size; });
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
    EXPECT_TRUE(pumpUntil([&] { return app->draws >= 1; })) << "no draw";
}

TEST_F(KitWindow, SizeQueriesAreCheap) {
    // A sketch asks for the size many times a frame: no query may cost a
    // request to the X server, which is a round trip when it has an answer.
    startApp(app);
    Display* glutDisplay = glXGetCurrentDisplay();
    ASSERT_NE(glutDisplay, nullptr);
    XSync(glutDisplay, False);
    const unsigned long nextRequest = NextRequest(glutDisplay);
    const int calls = 1000;
    long sum = 0;
    for (int i = 0; i < calls; ++i) sum += windowWidth() + windowHeight();
    EXPECT_EQ(sum, long(calls) * (1024 + 768));
    EXPECT_EQ(NextRequest(glutDisplay) - nextRequest, 0u) << "requests sent to the X server by " << calls
                                                          << " width and height queries";
}

// Shown, the pointer over the window is the one the root window shows (the
// user's own), not one of GLUT's shapes; hidden, it has no visible pixel.
TEST_F(KitWindow, PointerShownIsTheRootsPointerHiddenHasNoVisiblePixel) {
    if (!canSeePointer()) GTEST_SKIP() << "no XFixes";
    startApp(app);
    unsigned long window = currentGlWindow();
    ASSERT_NE(window, 0u);
    CursorImage root;
    ASSERT_TRUE(rootPointerImage(window, root)) << "the pointer could not be kept over the root";
    ASSERT_GT(root.visiblePixels(), 0) << root;
    auto image = [&] {
        pumpGlutEventsAfterRoundTrip();  // the server has GLUT's pointer change
        CursorImage over;
        EXPECT_TRUE(pointerImageOver(window, over)) << "the pointer could not be kept over the window";
        return over;
    };
    auto expectShown = [&](const CursorImage& over) {
        EXPECT_EQ(over, root) << "over the window: " << over << "; over the root: " << root;
    };
    auto expectHidden = [&](const CursorImage& over) { EXPECT_EQ(over.visiblePixels(), 0) << over; };
    ASSERT_EQ(cursorCounter(), 0);
    expectShown(image());
    showCursor(false);
    expectHidden(image());
    showCursor(false);
    showCursor(true);
    expectHidden(image());  // the counter is still -1
    showCursor(true);
    expectShown(image());
}

// A pointer move as the application saw it: mouseMoved's arguments and the
// mouse fields inside the call.
struct Move {
    int x, y, mouseX, mouseY;
    bool operator==(const Move& o) const { return x == o.x && y == o.y && mouseX == o.mouseX && mouseY == o.mouseY; }
};

std::ostream& operator<<(std::ostream& out, const Move& m) {
    return out << "mouseMoved(" << m.x << ", " << m.y << ") seeing mouse (" << m.mouseX << ", " << m.mouseY << ")";
}

// Real X input from the test's own connection, no button held. The window
// sits at the root's origin, so root coordinates are window pixels.
void movePointerTo(int x, int y) {
    XTestFakeMotionEvent(testDisplay(), DefaultScreen(testDisplay()), x, y, CurrentTime);
    XSync(testDisplay(), False);
}

void tapKey(KeySym key) {
    KeyCode code = XKeysymToKeycode(testDisplay(), key);
    XTestFakeKeyEvent(testDisplay(), code, True, CurrentTime);
    XTestFakeKeyEvent(testDisplay(), code, False, CurrentTime);
    XSync(testDisplay(), False);
}

TEST_F(KitWindow, PointerMovesWithNoButtonHeldReachMouseMovedFromTheFirstTurnOn) {
    int eventBase, errorBase, major, minor;
    ASSERT_TRUE(XTestQueryExtension(testDisplay(), &eventBase, &errorBase, &major, &minor));
    unsigned long window = currentGlWindow();
    int rootX = -1, rootY = -1;
    Window child;
    ASSERT_TRUE(XTranslateCoordinates(testDisplay(), window, DefaultRootWindow(testDisplay()), 0, 0, &rootX, &rootY,
                                      &child));
    ASSERT_EQ(rootX, 0);
    ASSERT_EQ(rootY, 0);
    // GLUT redisplays the window once the server has mapped it; that turn
    // is had before the kit's callbacks are hooked up, so the first display
    // turn below is the kit's first.
    ASSERT_TRUE(pumpUntilMapped());

    std::vector<Move> moves;
    std::vector<int> keys;
    int drags = 0;
    app->onMoved = [&](int x, int y) { moves.push_back(Move{x, y, app->mouseX, app->mouseY}); };
    app->onDragged = [&](int, int) { ++drags; };
    app->onKeyPressed = [&](int key) { keys.push_back(key); };
    startApp(app);

    // Before the first turn the move is dropped. The key goes after it, and
    // GLUT hands X's events on in order: once the key is in, so is the move.
    movePointerTo(100, 200);
    tapKey(XK_a);
    ASSERT_TRUE(pumpUntil([&] { return !keys.empty(); }));
    ASSERT_EQ(app->draws, 0);
    EXPECT_EQ(keys, std::vector<int>{'a'});
    EXPECT_EQ(moves, std::vector<Move>{});
    EXPECT_EQ(app->mouseX, 0);
    EXPECT_EQ(app->mouseY, 0);

    displayTurn();
    const int to[][2] = {{311, 147}, {12, 700}, {1000, 5}};
    std::vector<Move> expected;
    for (const auto& p : to) {
        SCOPED_TRACE(testing::Message() << "to (" << p[0] << ", " << p[1] << ")");
        movePointerTo(p[0], p[1]);
        expected.push_back(Move{p[0], p[1], p[0], p[1]});
        ASSERT_TRUE(pumpUntil([&] { return moves.size() >= expected.size(); })) << "no mouseMoved";
        EXPECT_EQ(moves, expected);
        EXPECT_EQ(app->mouseX, p[0]);
        EXPECT_EQ(app->mouseY, p[1]);
    }
    EXPECT_EQ(drags, 0);
}

// A resize that GLUT has not reported yet: the next turn draws at the size
// the server has, and GLUT's later reshape makes no second windowResized.
TEST_F(KitWindow, ATurnDrawsAtTheSizeTheServerHasBeforeAnyReshape) {
    std::vector<Size> drawnAt, viewports;
    app->onDraw = [&] {
        drawnAt.push_back(windowSize());
        viewports.push_back(viewportSize());
    };
    startApp(app);
    ASSERT_TRUE(pumpUntilMapped());
    drawnAt.clear();
    viewports.clear();
    ASSERT_TRUE(resizes.empty());

    XResizeWindow(testDisplay(), currentGlWindow(), 800, 600);
    XSync(testDisplay(), False);
    displayTurn();
    ASSERT_EQ(drawnAt.size(), 1u);
    EXPECT_EQ(drawnAt[0], (Size{800, 600}));
    EXPECT_EQ(viewports[0], (Size{800, 600}));
    EXPECT_EQ(resizes, (std::vector<Size>{{800, 600}}));
    // The resize's configure event reached GLUT before its round trip's answer.
    pumpGlutEventsAfterRoundTrip();
    EXPECT_EQ(resizes, (std::vector<Size>{{800, 600}}));
}

// A window manager that refuses every configure request, or grants less than
// asked, on the test display.
struct Manager {
    const char* policy;
    Size settled;  // the window's size once the manager has answered
    std::vector<Size> resizes;
};

std::ostream& operator<<(std::ostream& out, const Manager& m) { return out << m.policy; }

class KitWindowManaged : public KitWindow, public ::testing::WithParamInterface<Manager> {
protected:
    void SetUp() override {
        manager = startWindowManager(WINDOW_MANAGER_BINARY, GetParam().policy, "", testDisplay());
        ASSERT_TRUE(manager) << "the window manager did not start";
        KitWindow::SetUp();
    }

    // Waits until the manager has answered every request that reached the
    // server so far. It answers in order, so once it has mapped a window
    // the test asks it to map now, it is done with all before. The window
    // takes no input and draws nothing: its coming and going exposes no
    // other window.
    bool managerHasAnswered() {
        Display* d = testDisplay();
        XSetWindowAttributes attributes = {};
        Window probe = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0,
                                     &attributes);
        XSelectInput(d, probe, StructureNotifyMask);
        XMapWindow(d, probe);
        XFlush(d);
        XEvent e;
        bool mapped = pumpUntil([&] { return XCheckTypedWindowEvent(d, probe, MapNotify, &e); },
                                [&] { return !manager->running(); });
        XDestroyWindow(d, probe);
        XSync(d, False);
        return mapped;
    }

    std::unique_ptr<Child> manager;
};

TEST_P(KitWindowManaged, EveryTurnDrawsAtTheSizeTheManagerGave) {
    std::vector<Size> drawnAt, viewports, onServer;
    app->onSetup = [] { toggleFullScreen(); };
    app->onDraw = [&] {
        drawnAt.push_back(windowSize());
        viewports.push_back(viewportSize());
        onServer.push_back(serverSize());
    };
    startApp(app);
    // The manager has not answered yet: the first turn draws at the window's size.
    displayTurn();
    ASSERT_EQ(drawnAt.size(), 1u);
    EXPECT_EQ(drawnAt[0], (Size{1024, 768}));
    EXPECT_EQ(viewports[0], onServer[0]);

    // GLUT sends the request for the full screen, the manager answers it,
    // and GLUT has the answer.
    pumpGlutEventsAfterRoundTrip();
    ASSERT_TRUE(managerHasAnswered()) << "the manager " << (manager->running() ? "did not answer" : "has exited");
    pumpGlutEventsAfterRoundTrip();
    displayTurn();
    EXPECT_EQ(onServer.back(), GetParam().settled);
    EXPECT_EQ(drawnAt.back(), GetParam().settled);
    EXPECT_EQ(viewports.back(), GetParam().settled);
    EXPECT_EQ(resizes, GetParam().resizes);
}

INSTANTIATE_TEST_SUITE_P(Managers, KitWindowManaged,
                         ::testing::Values(Manager{"refuse", Size{1024, 768}, {}},
                                           Manager{"shrink", Size{1080, 824}, {Size{1080, 824}}}),
                         [](const ::testing::TestParamInfo<Manager>& info) { return std::string(info.param.policy); });

}  // namespace
