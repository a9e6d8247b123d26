// The kit's loop and input routing on the headless window: start-up order,
// dropped mouse events before the first display turn, keys, release order,
// the mouse fields, reshapes and the screen-mode switch.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofLoop.h"
#include "ofRandom.h"
#include "ofTicks.h"

namespace {

// Writes one line per callback, with the mouse fields as the callback sees
// them, into a log that outlives the application.
class RecordingApp : public ofBaseApp {
public:
    // The log is held by reference, so the line the destructor writes still lands in the fixture's
    // vector after closeApp deletes the application.
    RecordingApp(std::vector<std::string>& log, bool fullScreenInSetup)
        : log(log), fullScreenInSetup(fullScreenInSetup) {}
    ~RecordingApp() override { note("destroyed"); }

    void setup() override {
        note("setup " + size());
        // Asking for full screen here is deferred;
        // FullScreenAskedInSetupTakesEffectAtTheFirstDisplayTurn checks that no request reaches
        // the window before the first display turn.
        if (fullScreenInSetup) toggleFullScreen();
    }
    void update() override { note("update " + size()); }
    void draw() override { note("draw " + size()); }
    void exit() override { note("exit"); }
    void windowResized(int w, int h) override { note(args("windowResized", {w, h})); }
    void keyPressed(int key) override { note(args("keyPressed", {key})); }
    void keyReleased(int key) override { note(args("keyReleased", {key})); }
    void mouseMoved(int x, int y) override { note(args("mouseMoved", {x, y}) + fields()); }
    void mouseDragged(int x, int y, int b) override { note(args("mouseDragged", {x, y, b}) + fields()); }
    void mousePressed(int x, int y, int b) override { note(args("mousePressed", {x, y, b}) + fields()); }
    void mouseReleased() override { note("mouseReleased" + fields()); }
    void mouseReleasedAt(int x, int y, int b) override {
        note(args("mouseReleasedAt", {x, y, b}) + fields());
    }

private:
    void note(const std::string& line) { log.push_back(line); }
    // Reads the kit's window size at the moment of each callback, so the draw after a full-screen
    // switch reports the new size rather than the opened one.
    std::string size() { return std::to_string(windowWidth()) + "x" + std::to_string(windowHeight()); }
    std::string fields() { return " at " + std::to_string(mouseX) + "," + std::to_string(mouseY); }
    // For example args("mousePressed", {10, 20, 2}) gives "mousePressed(10,20,2)"; only the first
    // value goes without a leading comma.
    static std::string args(const std::string& name, std::vector<int> values) {
        std::string line = name + "(";
        for (size_t i = 0; i < values.size(); ++i) line += (i ? "," : "") + std::to_string(values[i]);
        return line + ")";
    }

    std::vector<std::string>& log;
    bool fullScreenInSetup;
};

class KitRouting : public ::testing::Test {
protected:
    // The window is opened at 1024x768 before startApp, and the mouse fields are set to 7,9 so the
    // tests can see that starting resets them to 0,0.
    void start(int screenMode = 0, bool fullScreenInSetup = false) {
        openWindow(&window, 1024, 768, screenMode);
        app = new RecordingApp(log, fullScreenInSetup);
        app->mouseX = 7;
        app->mouseY = 9;
        startApp(app);
    }
    // closeApp is shown to do nothing on a second call, so tests that already closed the
    // application can still tear down.
    void TearDown() override { closeApp(); }

    // The lines logged since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> lines;
        // Swapping leaves the log empty, so each call returns only the lines written since the
        // previous one.
        lines.swap(log);
        return lines;
    }

    // After a switch to full screen the application draws at 1280x1024, the size this window is
    // constructed with, while openWindow asks for 1024x768.
    ofAppHeadlessWindow window{1280, 1024};
    std::vector<std::string> log;
    RecordingApp* app = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(KitRouting, StartRunsSetupThenOneUpdateWithMouseFieldsZeroed) {
    start();
    EXPECT_EQ(take(), (Lines{"setup 1024x768", "update 1024x768"}));
    EXPECT_EQ(app->mouseX, 0);
    EXPECT_EQ(app->mouseY, 0);
}

TEST_F(KitRouting, StartSeedsTheGeneratorFromTheTickCount) {
    seedRandom(1);
    unsigned before = tickCount();
    start();
    int drawn = nextRandom();
    unsigned after = tickCount();
    bool matched = false;
    // Tries every tick count from before through after inclusive; comparing with after + 1 rather
    // than using <= keeps the loop finite even if the unsigned count wraps between the two
    // readings.
    for (unsigned tick = before; tick != after + 1 && !matched; ++tick) {
        seedRandom(tick);
        matched = nextRandom() == drawn;
    }
    EXPECT_TRUE(matched);
}

TEST(KitTicks, CountMilliseconds) {
    // Bracketed by the standard clock, which a loaded machine may stretch
    // from 50 ms to any length: the ticks must follow it, a millisecond each.
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    unsigned before = tickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Unsigned subtraction gives the right elapsed count even across a wrap of the tick counter.
    unsigned elapsed = tickCount() - before;
    auto bracket = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_GE(elapsed, 50u);
    // Each tick reading truncates to its millisecond.
    EXPECT_LE(elapsed, (unsigned long)bracket + 1);
}

TEST_F(KitRouting, MouseEventsBeforeTheFirstDisplayTurnAreDroppedKeysAreNot) {
    start();
    take();
    window.mousePressed(10, 20, 0);
    window.mouseDragged(11, 21);
    window.mouseMoved(12, 22);
    window.mouseReleased(13, 23, 0);
    window.keyPressed('a');
    window.keyReleased('a');
    // One idle turn runs update, which is why the update line follows the two key lines.
    window.idle();
    // Dropped events leave the fields alone, too.
    EXPECT_EQ(app->mouseX, 0);
    EXPECT_EQ(app->mouseY, 0);
    EXPECT_EQ(take(), (Lines{"keyPressed(97)", "keyReleased(97)", "update 1024x768"}));

    // The first display turn runs draw, and only after it do mouse events reach the application.
    window.display();
    window.mousePressed(10, 20, 2);
    EXPECT_EQ(take(), (Lines{"draw 1024x768", "mousePressed(10,20,2) at 10,20"}));
}

TEST_F(KitRouting, MouseEventsDuringTheFirstDrawAreStillDropped) {
    struct PressingApp : ofBaseApp {
        ofAppHeadlessWindow* window;
        int presses = 0;
        // A press from inside the first draw is dropped, but one from the second draw is
        // delivered, so mouse routing opens only once a whole first draw has finished.
        void draw() override { window->mousePressed(1, 1, 0); }
        void mousePressed(int, int, int) override { ++presses; }
    };
    openWindow(&window, 1024, 768, 0);
    auto* pressing = new PressingApp;
    pressing->window = &window;
    startApp(pressing);
    window.display();
    EXPECT_EQ(pressing->presses, 0);
    window.display();
    EXPECT_EQ(pressing->presses, 1);
}

TEST_F(KitRouting, EachMouseCallbackSeesTheEventPositionInTheFields) {
    start();
    window.display();
    take();
    window.mouseMoved(5, 6);
    window.mousePressed(100, 200, 1);
    window.mouseDragged(101, 202);
    // Positions outside the window, negative or past its height, pass through unchanged.
    window.mouseDragged(-3, 900);
    // One release gives two callbacks, mouseReleasedAt with position and button and then
    // mouseReleased, and both see the fields already moved to the release point.
    window.mouseReleased(104, 205, 1);
    EXPECT_EQ(take(), (Lines{
                          "mouseMoved(5,6) at 5,6",
                          "mousePressed(100,200,1) at 100,200",
                          "mouseDragged(101,202,1) at 101,202",
                          "mouseDragged(-3,900,1) at -3,900",
                          "mouseReleasedAt(104,205,1) at 104,205",
                          "mouseReleased at 104,205",
                      }));
    // Keys do not touch the fields.
    window.keyPressed('x');
    EXPECT_EQ(app->mouseX, 104);
    EXPECT_EQ(app->mouseY, 205);
}

TEST_F(KitRouting, DragPassesTheButtonLastPressed) {
    start();
    window.display();
    take();
    // Two presses and a release of button 2 precede the drag, which still reports 2: the drag uses
    // the last pressed button even after it was released.
    window.mousePressed(1, 1, 0);
    window.mousePressed(2, 2, 2);
    window.mouseReleased(3, 3, 2);
    window.mouseDragged(4, 4);
    EXPECT_EQ(take().back(), "mouseDragged(4,4,2) at 4,4");
}

TEST_F(KitRouting, SpecialKeysArriveAsGlutCodePlus256) {
    start();
    take();
    struct Case { int glutKey; int expected; };
    // Each special code is offset by 256, so glut code 100 arrives as key 356.
    const Case cases[] = {{1, 257}, {12, 268}, {100, 356}, {101, 357}, {108, 364}};
    for (const Case& c : cases) {
        window.specialKeyPressed(c.glutKey);
        window.specialKeyReleased(c.glutKey);
        std::string n = std::to_string(c.expected);
        EXPECT_EQ(take(), (Lines{"keyPressed(" + n + ")", "keyReleased(" + n + ")"})) << c.glutKey;
    }
}

TEST_F(KitRouting, OrdinaryKeysKeepTheirCharacterCode) {
    start();
    take();
    // 0 and 255 are the two ends of the unsigned char range, so no character code is shifted or
    // sign-extended.
    for (int key : {0, 32, 77, 109, 255}) {
        window.keyPressed(static_cast<unsigned char>(key));
        EXPECT_EQ(take(), (Lines{"keyPressed(" + std::to_string(key) + ")"}));
    }
}

TEST_F(KitRouting, ReshapeReachesWindowResizedAndTheSize) {
    start();
    take();
    window.resize(800, 600);
    EXPECT_EQ(take(), (Lines{"windowResized(800,600)"}));
    EXPECT_EQ(windowWidth(), 800);
    EXPECT_EQ(windowHeight(), 600);
}

TEST_F(KitRouting, IdleTurnUpdatesThenAsksForARedisplay) {
    start();
    take();
    // Compared with the count before the turn, since starting the application may already have
    // asked for a redisplay.
    int before = window.redisplayRequests;
    window.idle();
    EXPECT_EQ(take(), (Lines{"update 1024x768"}));
    EXPECT_EQ(window.redisplayRequests, before + 1);
}

TEST_F(KitRouting, FullScreenAskedInSetupTakesEffectAtTheFirstDisplayTurn) {
    start(0, true);
    EXPECT_EQ(take(), (Lines{"setup 1024x768", "update 1024x768"}));
    EXPECT_EQ(window.fullScreenRequests, 0);
    window.display();
    EXPECT_EQ(window.fullScreenRequests, 1);
    EXPECT_EQ(take(), (Lines{"draw 1280x1024"}));
    window.display();
    EXPECT_EQ(window.fullScreenRequests, 1);  // applied once, not every turn
}

TEST_F(KitRouting, ToggleTwiceGoesBackToTheWindowSize) {
    start(0, true);
    window.display();
    // A second toggle goes back to the 1024x768 window size without sending the window another
    // full-screen request.
    toggleFullScreen();
    window.display();
    EXPECT_EQ(windowWidth(), 1024);
    EXPECT_EQ(windowHeight(), 768);
    EXPECT_EQ(window.fullScreenRequests, 1);
}

TEST_F(KitRouting, ToggleDoesNothingInGameMode) {
    // Screen mode 2 with full screen asked in setup; the display turn still sends no request.
    start(2, true);
    window.display();
    EXPECT_EQ(window.fullScreenRequests, 0);
}

TEST_F(KitRouting, DisplayTurnWithoutContextQueriesNoSize) {
    start();
    window.recordQueries = true;
    struct Quiet : ofBaseApp {};
    // Closing and starting a new application on the same window, with query recording already on,
    // checks that a fresh application that overrides no callbacks makes neither turn ask the
    // window for its size.
    closeApp();
    startApp(new Quiet);
    window.display();
    window.idle();
    EXPECT_EQ(window.queryLog, "");
}

TEST_F(KitRouting, CloseAppRunsExitThenDeletesOnce) {
    start();
    take();
    closeApp();
    // exit runs before the destructor, and each appears exactly once.
    EXPECT_EQ(take(), (Lines{"exit", "destroyed"}));
    closeApp();
    EXPECT_TRUE(take().empty());
    // Nothing reaches a closed application.
    window.keyPressed('a');
    // After closing, key, display and idle events reach no application and add no lines.
    window.display();
    window.idle();
    EXPECT_TRUE(take().empty());
}

}  // namespace
