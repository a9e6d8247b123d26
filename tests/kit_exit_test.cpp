// Escape and the exit handler, in child processes: status 0, the
// application's exit before its deletion, and the verbose farewell line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofLog.h"

namespace {

// Reports its last callbacks on stderr, where the death tests match them.
class FarewellApp : public ofBaseApp {
public:
    ~FarewellApp() override { std::fprintf(stderr, "[destroyed]"); }
    void exit() override { std::fprintf(stderr, "[exit]"); }
    void keyPressed(int key) override { std::fprintf(stderr, "[key %d]", key); }
};

ofAppHeadlessWindow window;

void startFarewellApp() {
    openWindow(&window, 1024, 768, 0);
    startApp(new FarewellApp);
}

TEST(KitExitDeathTest, EscapeEndsWithStatusZeroAfterExitAndDeletion) {
    EXPECT_EXIT(
        {
            startFarewellApp();
            window.keyPressed(27);
            std::fprintf(stderr, "[still running]");
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "^\\[key 27\\]\\[exit\\]\\[destroyed\\]$");
}

TEST(KitExitDeathTest, EscapeEndsTheProcessBeforeTheFirstDisplayTurn) {
    // Keys are never dropped, so Escape works from the very start.
    EXPECT_EXIT(
        {
            startFarewellApp();
            window.keyPressed(27);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "\\[exit\\]\\[destroyed\\]$");
}

TEST(KitExitDeathTest, EscapeLogsTheFarewellAtTheVerboseLevel) {
    EXPECT_EXIT(
        {
            setLogThreshold(OF_LOG_VERBOSE);
            startFarewellApp();
            window.display();
            // Sent where the death test can see it.
            std::fflush(stdout);
            dup2(fileno(stderr), fileno(stdout));
            window.keyPressed(27);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "OF_VERBOSE: GLUT OF app is being terminated!\n\\[exit\\]");
}

TEST(KitExitDeathTest, OtherKeysAndSpecialKeysDoNotEndTheProcess) {
    EXPECT_EXIT(
        {
            startFarewellApp();
            window.keyPressed(26);
            window.keyPressed(28);
            window.specialKeyPressed(27);  // arrives as 283
            std::fprintf(stderr, "[still running]");
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "\\[key 26\\]\\[key 28\\]\\[key 283\\]\\[still running\\]$");
}

TEST(KitExitDeathTest, AnyExitRunsTheExitHandler) {
    EXPECT_EXIT(
        {
            startFarewellApp();
            std::exit(5);
        },
        ::testing::ExitedWithCode(5), "^\\[exit\\]\\[destroyed\\]$");
}

TEST(KitExitDeathTest, ClosedEarlyTheApplicationIsNotClosedAgainAtExit) {
    EXPECT_EXIT(
        {
            startFarewellApp();
            closeApp();
            std::fprintf(stderr, "[closed]");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^\\[exit\\]\\[destroyed\\]\\[closed\\]$");
}

}  // namespace
