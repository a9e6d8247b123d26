// The built sketch as a user meets it: on an Xvfb server of its own, driven
// by real X input through XTest and looked at through screenshots of its
// window. Set SKETCH_E2E_SHOTS=dir to keep the screenshots as PPM files.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int screenWidth = 1280, screenHeight = 1024;
const int buttonRadius = 30;
// Lit: a pixel of the stroke or of the outline; their smoothed edges are grey.
const int litLevel = 64;

// Calls ok until it returns true or the time is up; ok's last answer.
bool waitFor(const std::function<bool()>& ok, double seconds) {
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        if (ok()) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// A process this test started: stopped and reaped when it goes, however
// the test ends. Only this pid is ever signalled.
class Child {
public:
    // argv[0] is the program's path. The child dies with the test process.
    Child(const std::vector<std::string>& argv, const std::string& display, int keepFd, bool quiet) {
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t parent = getpid();
        pid = fork();
        if (pid != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        if (quiet) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != keepFd) close(fd);
        }
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        execv(args[0], args.data());
        _exit(127);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!running()) return;
        kill(pid, SIGTERM);
        if (!waitExit(2.0)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            reaped = true;
        }
    }

    bool running() {
        if (pid <= 0 || reaped) return false;
        if (waitpid(pid, &status, WNOHANG) == pid) reaped = true;
        return !reaped;
    }
    // True once the process has ended, within the time given.
    bool waitExit(double seconds) {
        return waitFor([this] { return !running(); }, seconds);
    }

    pid_t pid = -1;
    int status = 0;
    bool reaped = false;
};

// An X server of our own; the display number comes back on a pipe once it
// accepts clients.
class Server {
public:
    Server() {
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        xvfb.reset(new Child({"/usr/bin/Xvfb", "-displayfd", fd, "-screen", "0",
                              std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24",
                              "-nolisten", "tcp"},
                             "", fds[1], true));
        close(fds[1]);
        std::string number;
        auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            pollfd p = {fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c;
            if (read(fds[0], &c, 1) != 1) break;
            if (c == '\n') {
                display = ":" + number;
                break;
            }
            number += c;
        }
        close(fds[0]);
    }

    std::unique_ptr<Child> xvfb;
    std::string display;  // empty when the server did not come up
};

int xErrors = 0;
int countError(Display*, XErrorEvent*) {
    ++xErrors;
    return 0;
}

// A rectangle of the window in window pixels; pixels the screen does not
// show are absent.
struct Shot {
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<unsigned char> rgb;

    bool has(int x, int y) const { return x >= x0 && y >= y0 && x < x0 + width && y < y0 + height; }
    const unsigned char* at(int x, int y) const { return &rgb[3 * ((y - y0) * width + (x - x0))]; }
    // The grey level of a neutral pixel, or -1 for a coloured one.
    int grey(int x, int y) const {
        const unsigned char* p = at(x, y);
        return p[0] == p[1] && p[1] == p[2] ? p[0] : -1;
    }
    bool lit(int x, int y) const {
        const unsigned char* p = at(x, y);
        return p[0] >= litLevel || p[1] >= litLevel || p[2] >= litLevel;
    }
};

class SketchEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
        ASSERT_TRUE(waitFor([this] { return (dpy = XOpenDisplay(server.display.c_str())) != nullptr; }, 5.0));
        XSetErrorHandler(countError);
        int event, error, major, minor;
        ASSERT_TRUE(XTestQueryExtension(dpy, &event, &error, &major, &minor));
        ASSERT_TRUE(XFixesQueryExtension(dpy, &event, &error));
        root = DefaultRootWindow(dpy);
        sketch.reset(new Child({SKETCH_BINARY}, server.display, -1, false));
        if (const char* dir = std::getenv("SKETCH_E2E_SHOTS")) shotDir = dir;
    }
    void TearDown() override {
        sketch.reset();
        if (dpy) XCloseDisplay(dpy);
    }

    // The sketch's top-level window, once it is on the screen.
    bool findWindow() {
        Window parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(dpy, root, &root, &parent, &children, &count)) return false;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable &&
                a.c_class == InputOutput) {
                window = children[i];
            }
        }
        if (children) XFree(children);
        return window != 0;
    }

    // The window's size and where its origin lies on the screen.
    void locate() {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, window, &a)) return;
        width = a.width;
        height = a.height;
        Window child;
        XTranslateCoordinates(dpy, window, root, 0, 0, &originX, &originY, &child);
    }

    // The part of the rectangle (window pixels) that the screen shows.
    Shot grab(int x, int y, int w, int h, const char* label) {
        Shot shot;
        int left = std::max({x, -originX, 0}), top = std::max({y, -originY, 0});
        int right = std::min({x + w, screenWidth - originX, width});
        int bottom = std::min({y + h, screenHeight - originY, height});
        if (right <= left || bottom <= top) return shot;
        XImage* image = XGetImage(dpy, window, left, top, right - left, bottom - top, AllPlanes, ZPixmap);
        if (!image) return shot;
        shot.x0 = left;
        shot.y0 = top;
        shot.width = right - left;
        shot.height = bottom - top;
        shot.rgb.resize(3 * shot.width * shot.height);
        auto channel = [](unsigned long pixel, unsigned long mask) {
            int shift = 0;
            while (mask && !(mask & 1)) {
                mask >>= 1;
                ++shift;
            }
            return (unsigned char)((pixel >> shift) & mask);
        };
        for (int j = 0; j < shot.height; ++j) {
            for (int i = 0; i < shot.width; ++i) {
                unsigned long p = XGetPixel(image, i, j);
                unsigned char* out = &shot.rgb[3 * (j * shot.width + i)];
                out[0] = channel(p, image->red_mask);
                out[1] = channel(p, image->green_mask);
                out[2] = channel(p, image->blue_mask);
            }
        }
        XDestroyImage(image);
        keep(shot, label);
        return shot;
    }
    Shot grabWindow(const char* label) { return grab(0, 0, width, height, label); }
    Shot grabButton(const char* label) { return grab(0, height - 2 * buttonRadius - 8, 2 * buttonRadius + 8, 2 * buttonRadius + 8, label); }

    void keep(const Shot& shot, const char* label) {
        if (shotDir.empty()) return;
        char name[512];
        std::snprintf(name, sizeof name, "%s/%03d-%s.ppm", shotDir.c_str(), shotNumber++, label);
        if (FILE* f = std::fopen(name, "wb")) {
            std::fprintf(f, "P6\n%d %d\n255\n", shot.width, shot.height);
            std::fwrite(shot.rgb.data(), 1, shot.rgb.size(), f);
            std::fclose(f);
        }
    }

    // The button's centre in window pixels.
    int cx() const { return buttonRadius; }
    int cy() const { return height - buttonRadius; }
    double fromCentre(int x, int y) const { return std::hypot(x + 0.5 - cx(), y + 0.5 - cy()); }

    // A white outline: black inside and just outside, lit on the rim in
    // every direction the screen shows.
    bool showsOutline(const Shot& s) const {
        if (s.rgb.empty()) return false;
        for (int y = cy() - 40; y < cy() + 40; ++y) {
            for (int x = 0; x < cx() + 40; ++x) {
                double r = fromCentre(x, y);
                if (!s.has(x, y) || (r > 27.0 && r < 33.0)) continue;
                if (s.grey(x, y) != 0) return false;
            }
        }
        for (int k = 0; k < 16; ++k) {
            double t = k * 2.0 * M_PI / 16.0;
            auto x = [&](double r) { return (int)std::floor(cx() + r * std::cos(t)); };
            auto y = [&](double r) { return (int)std::floor(cy() + r * std::sin(t)); };
            // The rim touches the window's left and bottom edges, where the
            // screen may not show it.
            if (!s.has(x(30.0), y(30.0))) continue;
            bool lit = false;
            for (double r = 28.5; r <= 31.5; r += 0.25) {
                if (s.has(x(r), y(r))) lit = lit || s.grey(x(r), y(r)) >= litLevel;
            }
            if (!lit) return false;
        }
        return true;
    }

    // A filled disc of one grey level, unsmoothed: inside it every pixel has
    // the centre's level, on its rim each has that level or the black
    // around it, so no lit outline shows (at level 0 the disc is black).
    bool showsFilledDisc(const Shot& s) const {
        if (s.rgb.empty() || !s.has(cx(), cy())) return false;
        int level = s.grey(cx(), cy());
        if (level < 0) return false;
        for (int y = cy() - 32; y < cy() + 32; ++y) {
            for (int x = 0; x < cx() + 32; ++x) {
                if (!s.has(x, y)) continue;
                double r = fromCentre(x, y);
                int g = s.grey(x, y);
                if (r < 28.5 && g != level) return false;
                if (r >= 28.5 && r <= 31.5 && g != level && g != 0) return false;
            }
        }
        return true;
    }

    // Lit pixels outside the button's corner.
    int litOutsideButton(const Shot& s) const {
        int count = 0;
        for (int y = s.y0; y < s.y0 + s.height; ++y) {
            for (int x = s.x0; x < s.x0 + s.width; ++x) {
                if ((x >= 2 * buttonRadius + 8 || y < height - 2 * buttonRadius - 8) && s.lit(x, y)) ++count;
            }
        }
        return count;
    }

    void moveTo(int x, int y) {
        XTestFakeMotionEvent(dpy, DefaultScreen(dpy), originX + x, originY + y, CurrentTime);
        XFlush(dpy);
    }
    void setButton(unsigned button, bool down) {
        XTestFakeButtonEvent(dpy, button, down, CurrentTime);
        XFlush(dpy);
    }
    void tap(KeySym key) {
        KeyCode code = XKeysymToKeycode(dpy, key);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XFlush(dpy);
    }
    // A horizontal drag with the button held, in steps spread over frames.
    void dragAcross(int fromX, int toX, int y) {
        for (int x = fromX; x <= toX; x += 10) {
            moveTo(x, y);
            pause(1);
        }
    }

    // True when the current pointer image has no visible pixel.
    bool pointerHidden() {
        XFixesCursorImage* image = XFixesGetCursorImage(dpy);
        if (!image) return false;
        bool hidden = true;
        for (int i = 0; i < image->width * image->height; ++i) {
            if ((image->pixels[i] >> 24) & 0xFF) hidden = false;
        }
        XFree(image);
        return hidden;
    }

    Server server;
    std::unique_ptr<Child> sketch;
    Display* dpy = nullptr;
    Window root = 0, window = 0;
    int width = 0, height = 0, originX = 0, originY = 0;
    std::string shotDir;
    int shotNumber = 0;
};

TEST_F(SketchEndToEnd, DrawsRestartsTogglesThePointerAndQuits) {
    // Full screen from the first frame on.
    ASSERT_TRUE(waitFor([this] { return findWindow(); }, 10.0)) << "no window appeared";
    ASSERT_TRUE(waitFor([this] {
        locate();
        return width == screenWidth && height == screenHeight;
    }, 10.0)) << "window stayed " << width << "x" << height;

    // The button as a white outline on black, and the pointer hidden.
    ASSERT_TRUE(waitFor([this] { return showsOutline(grabButton("outline")); }, 5.0));
    moveTo(640, 512);
    EXPECT_TRUE(waitFor([this] { return pointerHidden(); }, 2.0));

    // A drag leaves a white line on black.
    const int lineY = 300;
    moveTo(200, lineY);
    setButton(1, true);
    dragAcross(200, 700, lineY);
    bool line = waitFor([&] {
        Shot s = grab(100, lineY - 50, 700, 100, "line");
        int columns = 0;
        for (int x = 150; x < 750; ++x) {
            bool lit = false;
            for (int y = lineY - 50; y < lineY + 50; ++y) {
                if (!s.has(x, y)) continue;
                if (s.grey(x, y) < 0) return false;  // never coloured
                if (std::abs(y - lineY) > 3 && s.lit(x, y)) return false;  // off the line: black
                lit = lit || s.lit(x, y);
            }
            columns += lit;
        }
        return columns >= 200;
    }, 2.0);
    EXPECT_TRUE(line) << "no white line along the drag";
    setButton(1, false);

    // The space bar clears the stroke and the button does not fade.
    tap(XK_space);
    bool faded = false;
    bool cleared = waitFor([&] {
        faded = faded || showsFilledDisc(grabButton("space-button"));
        return litOutsideButton(grab(100, lineY - 50, 700, 100, "space-cleared")) == 0;
    }, 2.0);
    EXPECT_TRUE(cleared) << "the space bar left the stroke";
    for (int i = 0; i < 50; ++i) faded = faded || showsFilledDisc(grabButton("space-button"));
    EXPECT_FALSE(faded) << "the button faded after the space bar";
    EXPECT_TRUE(showsOutline(grabButton("space-outline")));

    // A new stroke, then a click on the button: the disc fades in from
    // black and the stroke is gone. The fade lasts 101 frames only.
    moveTo(300, 600);
    setButton(1, true);
    dragAcross(300, 800, 600);
    EXPECT_TRUE(waitFor([this] { return litOutsideButton(grabWindow("second-stroke")) > 0; }, 1.0));
    setButton(1, false);
    moveTo(cx(), cy());
    setButton(1, true);
    // Every filled disc seen, in order, until the outline is back.
    std::vector<int> levels;
    waitFor([&] {
        Shot s = grabButton("click-fade");
        if (showsFilledDisc(s)) levels.push_back(s.grey(cx(), cy()));
        return !levels.empty() && showsOutline(s);
    }, 2.0);
    setButton(1, false);
    EXPECT_FALSE(levels.empty()) << "no filled disc after the click";
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end())) << "the disc did not brighten steadily";
    EXPECT_TRUE(waitFor([this] { return litOutsideButton(grabWindow("click-cleared")) == 0; }, 2.0))
        << "the click left the stroke";
    EXPECT_TRUE(waitFor([this] { return showsOutline(grabButton("click-outline")); }, 2.0));

    // m shows the pointer and hides it again.
    moveTo(640, 512);
    tap(XK_m);
    EXPECT_TRUE(waitFor([this] { return !pointerHidden(); }, 2.0)) << "m did not show the pointer";
    tap(XK_m);
    EXPECT_TRUE(waitFor([this] { return pointerHidden(); }, 2.0)) << "m did not hide the pointer";

    // Escape ends the program with status 0.
    tap(XK_Escape);
    ASSERT_TRUE(sketch->waitExit(5.0)) << "still running after Escape";
    EXPECT_TRUE(WIFEXITED(sketch->status)) << "status " << sketch->status;
    EXPECT_EQ(WEXITSTATUS(sketch->status), 0);
    EXPECT_EQ(xErrors, 0);
}

}  // namespace
