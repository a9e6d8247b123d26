// The built sketch's window as the window system makes it: at the screen's
// origin with no window manager, drawn at the size it really has when a
// window manager refuses the switch to full screen or grants another size,
// and the error it gives when there is no display at all.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sketchQuit.h"
#include "sketchScreen.h"
#include "testWindowManager.h"
#include "xSession.h"

namespace {

class WindowEndToEnd : public XSession {
public:
    // Starts the window manager with the given policy (none when null), then
    // the sketch; false with the reason when the set-up failed.
    bool start(const char* policy, std::string& why) {
        if (!connect(why)) return false;
        if (policy) {
            manager = startWindowManager(WINDOW_MANAGER_BINARY, policy, server.display, dpy);
            if (!manager) {
                why = std::string("the window manager did not start: ") + policy;
                return false;
            }
        }
        startSketch(SKETCH_BINARY);
        return waitWindow(why);
    }

    // Waits until the window has the given size and keeps it for some frames.
    bool settlesAt(int w, int h, std::string& why) {
        bool there = waitFrames([&] {
            locate();
            return width == w && height == h;
        });
        framesAdvance(30);
        locate();
        if (there && width == w && height == h) return true;
        why = "window is " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }

    // The button's centre in window pixels.
    int cx() const { return buttonRadius; }
    int cy() const { return height - buttonRadius; }

    // A drag along window row y lights that row, and only near it.
    bool dragLandsOnRow(int y) {
        moveTo(200, y);
        setButton(1, true);
        dragAcross(200, 700, y);
        bool line = waitFrames([&] {
            Shot s = grab(100, 0, 700, height - buttonCornerSide, "drag");
            int columns = 0;
            for (int x = 150; x < 750; ++x) {
                bool lit = false;
                for (int row = 0; row < height - buttonCornerSide; ++row) {
                    if (!s.has(x, row) || !s.lit(x, row)) continue;
                    if (std::abs(row - y) > 3) return false;
                    lit = true;
                }
                columns += lit;
            }
            return columns >= 200;
        });
        setButton(1, false);
        return line;
    }

    // A click on the button restarts: the disc fills and brightens, then the
    // outline is back and the stroke is gone.
    bool clickRestarts(std::string& why) {
        moveTo(cx(), cy());
        setButton(1, true);
        std::vector<int> levels;
        waitFrames([&] {
            Shot s = grabButton("click-fade");
            if (showsFilledDisc(s, height)) levels.push_back(s.grey(cx(), cy()));
            return !levels.empty() && showsOutline(s, height);
        }, fadeFrames + frameBudget);
        setButton(1, false);
        if (levels.empty()) why = "no filled disc after the click";
        else if (!std::is_sorted(levels.begin(), levels.end())) why = "the disc did not brighten steadily";
        else if (!waitFrames([this] { return litOutsideButton(grabWindow("click-cleared"), height) == 0; }))
            why = "the click left the stroke";
        return why.empty();
    }

    std::unique_ptr<Child> manager;
};

struct Managed {
    const char* policy;
    int width, height;  // what the manager leaves the window
};

std::ostream& operator<<(std::ostream& out, const Managed& m) { return out << m.policy; }

class WindowUnderManager : public ::testing::TestWithParam<Managed>, protected WindowEndToEnd {};

// The sketch asks for full screen in its first frame; whatever the manager
// makes of it, the drawing fits the window the sketch has.
TEST_P(WindowUnderManager, DrawsUnderThePointerAndTheButtonRestarts) {
    std::string why;
    ASSERT_TRUE(start(GetParam().policy, why)) << why;
    ASSERT_TRUE(settlesAt(GetParam().width, GetParam().height, why)) << why;

    EXPECT_TRUE(waitFrames([this] { return showsOutline(grabButton("outline"), height); }))
        << "no button outline in the window's bottom-left corner";
    EXPECT_TRUE(dragLandsOnRow(600)) << "the drag along row 600 was not drawn there";
    EXPECT_TRUE(clickRestarts(why)) << why;
    EXPECT_TRUE(waitFrames([this] { return showsOutline(grabButton("outline-again"), height); }));
}

INSTANTIATE_TEST_SUITE_P(Managers, WindowUnderManager,
                         ::testing::Values(Managed{"refuse", 1024, 768}, Managed{"shrink", 1080, 824}),
                         [](const ::testing::TestParamInfo<Managed>& info) { return std::string(info.param.policy); });

class WindowOnBareServer : public ::testing::Test, protected WindowEndToEnd {};

// With no window manager the full-screen window covers the screen exactly,
// so the pointer is over it everywhere and keys reach it.
TEST_F(WindowOnBareServer, CoversTheScreenFromItsOriginAndEscapeEndsItFromTheCorner) {
    std::string why;
    ASSERT_TRUE(start(nullptr, why)) << why;
    ASSERT_TRUE(settlesAt(screenWidth, screenHeight, why)) << why;
    EXPECT_EQ(originX, 0);
    EXPECT_EQ(originY, 0);
    ASSERT_TRUE(waitFrames([this] { return showsOutline(grabButton("outline"), height); }));

    moveTo(-originX, -originY);  // the screen's (0, 0)
    expectEscapeQuits(*this, 10.0);
}

// A display number that no server on this machine answers.
std::string unservedDisplay() {
    for (int n = 250; n < 350; ++n) {
        struct stat st;
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n), lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (stat(socket.c_str(), &st) != 0 && stat(lock.c_str(), &st) != 0) return ":" + std::to_string(n);
    }
    return ":349";
}

// With no display to draw on the sketch ends at once, with a failure status
// and a message that names it and says what DISPLAY must be.
TEST(SketchWithoutDisplay, NamesItselfAndSaysWhatDisplayMustName) {
    const ScratchFile output(testing::TempDir() + "sketch-without-display-" + std::to_string(getpid()) + ".txt");
    // A bare name unsets the variable (glibc's putenv).
    for (const std::string& env : {"DISPLAY=" + unservedDisplay(), std::string("DISPLAY")}) {
        SCOPED_TRACE(env);
        Child sketch({SKETCH_BINARY}, "", {env}, -1, output.path);
        ASSERT_TRUE(sketch.waitExit(budget(30.0))) << "still running";
        EXPECT_TRUE(WIFEXITED(sketch.status)) << "status " << sketch.status;
        EXPECT_NE(WEXITSTATUS(sketch.status), 0);
        const std::string text = fileText(output.path);
        EXPECT_EQ(text.rfind("sketch: ", 0), 0u) << text;
        EXPECT_NE(text.find("DISPLAY must name a running X server"), std::string::npos) << text;
    }
}

}  // namespace
