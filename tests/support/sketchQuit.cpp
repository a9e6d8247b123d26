// Escape, the wait for the sketch's exit and the checks on how it ended.
// Before Xlib, whose macros (None, Bool) would break Google Test's names.
#include <gtest/gtest.h>

#include "sketchQuit.h"

#include <X11/keysym.h>
#include <sys/wait.h>

namespace {

void checkExit(XSession& x, bool ended, double seconds) {
    ASSERT_TRUE(ended) << "still running " << seconds << " s after Escape: killed";
    ASSERT_TRUE(WIFEXITED(x.sketch->status)) << "status " << x.sketch->status;
    EXPECT_EQ(WEXITSTATUS(x.sketch->status), 0);
    EXPECT_EQ(XSession::xErrors(), 0);
}

}  // namespace

bool expectEscapeQuits(XSession& x, double seconds) {
    x.tap(XK_Escape);
    bool ended = x.sketch->waitExit(seconds);
    if (!ended) x.sketch->kill();
    checkExit(x, ended, seconds);
    return ended;
}
