// Escape, the wait for the sketch's exit and the checks on how it ended.
// Before Xlib, whose macros (None, Bool) would break Google Test's names.
#include <gtest/gtest.h>

#include "sketchQuit.h"

#include <X11/keysym.h>
#include <sys/wait.h>

bool expectEscapeQuits(XSession& x, double exitSeconds) {
    x.tap(XK_Escape);
    const long before = x.frames();
    bool ended = x.waitFrames([&] { return x.sketchEnded(); });
    const bool drawing = !ended && x.frames() >= before + XSession::frameBudget;
    // It stopped drawing: on its way out, which a leak check makes long.
    if (!ended && !drawing) ended = x.sketch->waitExit(budget(exitSeconds));
    if (!ended) x.sketch->kill();
    [&] {
        ASSERT_FALSE(drawing) << "still drawing " << XSession::frameBudget << " frames after Escape: killed";
        ASSERT_TRUE(ended) << "still running " << budget(exitSeconds) << " s after it stopped drawing: killed";
        ASSERT_TRUE(WIFEXITED(x.sketch->status)) << "status " << x.sketch->status;
        EXPECT_EQ(WEXITSTATUS(x.sketch->status), 0);
        EXPECT_EQ(XSession::xErrors(), 0);
    }();
    return ended;
}
