// The built sketch under valgrind's memcheck on an Xvfb server of its own:
// a drag, a restart, m twice, then random input of every kind (seeded:
// SKETCH_VALGRIND_SEED replays a run), then Escape. It must end with status
// 0, no invalid access on the way and no memory definitely lost at exit. The
// libraries' own reports are suppressed by tests/valgrind.supp.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "childProcess.h"
#include "randomInput.h"
#include "sketchQuit.h"
#include "sketchScreen.h"
#include "xSession.h"

namespace {

// Software GL under valgrind draws a few frames a second, fewer on a loaded
// machine. A screen smaller than the other sessions' takes the same paths
// (the window still shrinks from 1024x768 to full screen) in far fewer
// pixels a frame.
const int sessionWidth = 640, sessionHeight = 480;
// Far more than valgrind takes to start the sketch, or to draw a frame
// that meets the driver's code for the first time: its own processor time,
// and on the clock while it waits on a loaded server.
const double stallCpuSeconds = 300.0;
const double stallSeconds = 600.0;
// The random input after the scripted steps; the input finds what they do
// not (events of every kind, on windows freeglut knows and does not).
const double randomSeconds = 30.0;
// From the last frame to the end of the leak check.
const double exitLimitSeconds = 120.0;
const int valgrindErrorStatus = 99;

TEST(SketchUnderValgrind, EndsCleanWithNoInvalidAccessAndNoLeak) {
    if (access("/usr/bin/valgrind", X_OK) != 0) FAIL() << "valgrind is not installed (scripts/install-deps.sh)";
    XSession x(sessionWidth, sessionHeight);
    x.stallCpuSeconds = budget(stallCpuSeconds);
    x.stallSeconds = budget(stallSeconds);
    std::string why;
    ASSERT_TRUE(x.connect(why)) << why;
    ScratchFile log("/tmp/sketch-valgrind-" + std::to_string(getpid()) + ".log");
    // Valgrind's report, shown whichever way the session ends.
    struct ShowReport {
        const std::string& path;
        ~ShowReport() { std::printf("%s", fileText(path).c_str()); }
    } show{log.path};
    x.startSketch(SKETCH_BINARY,
                  {"/usr/bin/valgrind", "--error-exitcode=" + std::to_string(valgrindErrorStatus), "--leak-check=full",
                   "--errors-for-leak-kinds=definite", "--track-origins=no", "--num-callers=30",
                   // frames of the driver, which is unloaded before the leak check
                   "--keep-debuginfo=yes",
                   "--suppressions=" VALGRIND_SUPPRESSIONS, "--log-file=" + log.path},
                  {"LIBGL_ALWAYS_SOFTWARE=1"});

    ASSERT_TRUE(x.waitFullScreen(why)) << why;
    ASSERT_TRUE(x.waitFrames([&] { return showsOutline(x.grabButton("valgrind-outline"), x.height); }))
        << "the button never showed";

    // A drag that shows, then a restart that clears it.
    x.moveTo(100, 200);
    x.setButton(1, true);
    x.dragAcross(100, 500, 200);
    EXPECT_TRUE(x.waitFrames([&] { return litOutsideButton(x.grabWindow("valgrind-stroke"), x.height) > 0; }))
        << "no stroke on the screen";
    x.setButton(1, false);
    x.tap(XK_space);
    EXPECT_TRUE(x.waitFrames([&] { return litOutsideButton(x.grabWindow("valgrind-cleared"), x.height) == 0; }))
        << "the space bar left the stroke";

    // m shows the pointer, m hides it again.
    x.moveTo(320, 240);
    x.tap(XK_m);
    EXPECT_TRUE(x.waitFrames([&] { return !x.pointerHidden(); })) << "m did not show the pointer";
    x.tap(XK_m);
    EXPECT_TRUE(x.waitFrames([&] { return x.pointerHidden(); })) << "m did not hide the pointer";

    RandomInput input(x, inputSeed("valgrind", "SKETCH_VALGRIND_SEED", freshSeed()), RandomInput::Everything);
    EXPECT_TRUE(input.actFor(randomSeconds)) << "the sketch ended during the random input";
    input.releaseAll();

    expectEscapeQuits(x, exitLimitSeconds);
    if (HasFatalFailure()) return;
    EXPECT_NE(WEXITSTATUS(x.sketch->status), valgrindErrorStatus) << "valgrind found errors (log below)";
    EXPECT_NE(fileText(log.path).find("ERROR SUMMARY: 0 errors"), std::string::npos) << "no clean error summary";
}

}  // namespace
