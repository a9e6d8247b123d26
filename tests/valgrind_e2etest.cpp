// The built sketch under valgrind's memcheck on an Xvfb server of its own:
// a drag, a restart, m twice, then random input of every kind (seeded:
// SKETCH_VALGRIND_SEED replays a run), then Escape. It must end with status
// 0, no invalid access on the way and no memory definitely lost at exit. The
// libraries' own reports are suppressed by tests/valgrind.supp.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "childProcess.h"
#include "randomInput.h"
#include "sketchQuit.h"
#include "sketchScreen.h"
#include "xSession.h"

namespace {

using Clock = std::chrono::steady_clock;

// Software GL under valgrind draws a few full-screen frames a second.
const double runLimitSeconds = 60.0;
// The random input after the scripted steps; the input finds what they do
// not (events of every kind, on windows freeglut knows and does not).
const double randomSeconds = 30.0;
// From Escape to the end of the leak check.
const double exitLimitSeconds = 60.0;
const int valgrindErrorStatus = 99;

double secondsLeft(Clock::time_point deadline) {
    return std::max(0.0, std::chrono::duration<double>(deadline - Clock::now()).count());
}

TEST(SketchUnderValgrind, EndsCleanWithNoInvalidAccessAndNoLeak) {
    if (access("/usr/bin/valgrind", X_OK) != 0) FAIL() << "valgrind is not installed (scripts/install-deps.sh)";
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(runLimitSeconds));
    XSession x;
    std::string why;
    ASSERT_TRUE(x.connect(why)) << why;
    const std::string log = "/tmp/sketch-valgrind-" + std::to_string(getpid()) + ".log";
    x.startSketch(SKETCH_BINARY,
                  {"/usr/bin/valgrind", "--error-exitcode=" + std::to_string(valgrindErrorStatus), "--leak-check=full",
                   "--errors-for-leak-kinds=definite", "--track-origins=no", "--num-callers=30",
                   // frames of the driver, which is unloaded before the leak check
                   "--keep-debuginfo=yes",
                   "--suppressions=" VALGRIND_SUPPRESSIONS, "--log-file=" + log},
                  {"LIBGL_ALWAYS_SOFTWARE=1"});

    ASSERT_TRUE(x.waitFullScreen(secondsLeft(deadline), why)) << why;
    ASSERT_TRUE(waitFor([&] { return showsOutline(x.grabButton("valgrind-outline"), x.height); }, secondsLeft(deadline)))
        << "the button never showed";

    // A drag that shows, then a restart that clears it.
    x.moveTo(300, 400);
    x.setButton(1, true);
    x.dragAcross(300, 900, 400);
    EXPECT_TRUE(waitFor([&] { return litOutsideButton(x.grabWindow("valgrind-stroke"), x.height) > 0; },
                        secondsLeft(deadline)))
        << "no stroke on the screen";
    x.setButton(1, false);
    x.tap(XK_space);
    EXPECT_TRUE(waitFor([&] { return litOutsideButton(x.grabWindow("valgrind-cleared"), x.height) == 0; },
                        secondsLeft(deadline)))
        << "the space bar left the stroke";

    // m shows the pointer, m hides it again.
    x.moveTo(640, 512);
    x.tap(XK_m);
    EXPECT_TRUE(waitFor([&] { return !x.pointerHidden(); }, secondsLeft(deadline))) << "m did not show the pointer";
    x.tap(XK_m);
    EXPECT_TRUE(waitFor([&] { return x.pointerHidden(); }, secondsLeft(deadline))) << "m did not hide the pointer";

    RandomInput input(x, inputSeed("valgrind", "SKETCH_VALGRIND_SEED", freshSeed()), RandomInput::Everything);
    EXPECT_TRUE(input.actFor(randomSeconds)) << "the sketch ended during the random input";
    input.releaseAll();

    expectEscapeQuits(x, exitLimitSeconds);
    std::string report = fileText(log);
    std::printf("%s", report.c_str());
    std::remove(log.c_str());
    if (HasFatalFailure()) return;
    EXPECT_NE(WEXITSTATUS(x.sketch->status), valgrindErrorStatus) << "valgrind found errors (log above)";
    EXPECT_NE(report.find("ERROR SUMMARY: 0 errors"), std::string::npos) << "no clean error summary";
}

}  // namespace
