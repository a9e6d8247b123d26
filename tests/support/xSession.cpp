// An X server of the test's own, the sketch started under it, and the
// client side of the test: XTest input, XGetImage screenshots, DAMAGE
// events as the count of frames, XFixes for the pointer's image.
#include "xSession.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "cursorImage.h"
#include "sketchScreen.h"

namespace {

using Clock = std::chrono::steady_clock;

int errorCount = 0;
// Installed process-wide by connect: every X error is counted instead of ending the process, and
// xErrors reports the total.
int countError(Display*, XErrorEvent*) {
    ++errorCount;
    return 0;
}

}  // namespace

XServer::XServer(int width, int height) : width(width), height(height) {
    int fds[2];
    // On a failed pipe the display stays empty and no server is started; connect then reports that
    // Xvfb did not start.
    if (pipe(fds) != 0) return;
    std::string fd = std::to_string(fds[1]);
    // With -displayfd, Xvfb writes its chosen display number and a newline to the given
    // descriptor.
    xvfb.reset(new Child({"/usr/bin/Xvfb", "-displayfd", fd, "-screen", "0",
                          std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                         "", {}, fds[1], "/dev/null"));
    // The parent drops its write end so that a read sees end of file once the server's copy
    // closes.
    close(fds[1]);
    std::string number;
    // A server that fails to start closes the pipe as it exits.
    auto deadline = Clock::now() + std::chrono::duration<double>(budget(60.0));
    while (Clock::now() < deadline) {
        pollfd p = {fds[0], POLLIN, 0};
        // Polls in 100 ms slices so the deadline is checked even while nothing arrives.
        if (poll(&p, 1, 100) <= 0) continue;
        char c;
        // End of file or a read error ends the wait with the display still empty.
        if (read(fds[0], &c, 1) != 1) break;
        if (c == '\n') {
            // The digits '1', '2' and then a newline give ":12".
            display = ":" + number;
            break;
        }
        number += c;
    }
    close(fds[0]);
}

XSession::XSession(int screenWidth, int screenHeight) : server(screenWidth, screenHeight) {
    if (const char* dir = std::getenv("SKETCH_E2E_SHOTS")) shotDir = dir;
}

XSession::~XSession() {
    // The sketch is ended before the test's own connection closes.
    sketch.reset();
    if (dpy) XCloseDisplay(dpy);
}

bool XSession::connect(std::string& why) {
    if (server.display.empty()) {
        why = "Xvfb did not start";
        return false;
    }
    // Each try assigns dpy; the wait stops once a connection opens or the server is no longer
    // running.
    waitFor([this] { return (dpy = XOpenDisplay(server.display.c_str())) || !server.xvfb->running(); }, budget(30.0));
    if (!dpy) {
        why = "no connection to " + server.display;
        return false;
    }
    XSetErrorHandler(countError);
    int event, error, major, minor;
    // Each missing extension overwrites why, so only the last one missing is reported; damageEvent
    // is kept for frames().
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor)) why = "no XTest";
    if (!XFixesQueryExtension(dpy, &event, &error)) why = "no XFixes";
    if (!XDamageQueryExtension(dpy, &damageEvent, &error)) why = "no DAMAGE";
    root = DefaultRootWindow(dpy);
    return why.empty();
}

void XSession::startSketch(const std::string& program, const std::vector<std::string>& wrapper,
                           const std::vector<std::string>& env, const std::string& output) {
    std::vector<std::string> argv = wrapper;
    argv.push_back(program);
    sketch.reset(new Child(argv, server.display, env, -1, output));
}

bool XSession::findWindow() {
    Window parent, *children = nullptr;
    unsigned count = 0;
    // XQueryTree writes the root back into root.
    if (!XQueryTree(dpy, root, &root, &parent, &children, &count)) return false;
    // XQueryTree lists children bottom to top, so the topmost viewable InputOutput child wins; if
    // none is found, window keeps any earlier value.
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable && a.c_class == InputOutput) {
            window = children[i];
        }
    }
    if (children) XFree(children);
    return window != 0;
}

void XSession::locate() {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, window, &a)) return;
    width = a.width;
    height = a.height;
    Window child;
    // The origin is the window's corner in root coordinates; grab and moveTo rely on it, and it
    // may be negative.
    XTranslateCoordinates(dpy, window, root, 0, 0, &originX, &originY, &child);
}

bool XSession::waitWindow(std::string& why) {
    if (!whileDrawing([this](long) { return findWindow(); })) {
        why = sketchEnded() ? "the sketch ended with no window" : "no window appeared";
        return false;
    }
    // Frames are counted from here, once a window exists to watch.
    countFrames();
    return true;
}

bool XSession::waitFullScreen(std::string& why) {
    if (!waitWindow(why)) return false;
    bool full = waitFrames([this] {
        locate();
        // Locates on every check so width and height follow each resize until they match the
        // screen.
        return width == server.width && height == server.height;
    });
    if (!full) why = "window stayed " + std::to_string(width) + "x" + std::to_string(height);
    return full;
}

bool XSession::waitFrames(const std::function<bool()>& ok, long count) {
    // whileDrawing also succeeds when the frame limit is reached, so the result is the last ok(),
    // not whileDrawing's.
    const long limit = frames() + count;
    bool holds = false;
    // The count is read before the check: what ok() sees is at least that frame.
    whileDrawing([&](long now) { return (holds = ok()) || now >= limit; });
    return holds;
}

bool XSession::framesAdvance(long count) {
    const long target = frames() + count;
    return whileDrawing([&](long now) { return now >= target; });
}

// True only when done holds; false as soon as the sketch ends or stalls, and a stall sticks for
// every later wait.
bool XSession::whileDrawing(const std::function<bool(long)>& done) {
    long seen = frames();
    auto lastFrame = Clock::now();
    double cpuAtLastFrame = cpuSeconds(sketch->pid);
    const auto stall = std::chrono::duration<double>(stallSeconds);
    while (true) {
        long now = frames();
        if (done(now)) return true;
        // A sketch that stalled once fails every later wait at once.
        if (sketchEnded() || stalled) return false;
        if (now != seen) {
            seen = now;
            lastFrame = Clock::now();
            cpuAtLastFrame = cpuSeconds(sketch->pid);
        } else if (Clock::now() - lastFrame > stall || cpuSeconds(sketch->pid) - cpuAtLastFrame > stallCpuSeconds) {
            stalled = true;
            return false;
        }
        pause(1);
    }
}

Shot XSession::grab(int x, int y, int w, int h, const char* label) {
    Shot shot;
    // Clips the request to the window and to the part of it on the screen: an originX of -1 makes
    // left at least 1, and right stops at server.width - originX.
    int left = std::max({x, -originX, 0}), top = std::max({y, -originY, 0});
    int right = std::min({x + w, server.width - originX, width});
    int bottom = std::min({y + h, server.height - originY, height});
    // Nothing visible gives an empty shot, with no pixels.
    if (right <= left || bottom <= top) return shot;
    XImage* image = XGetImage(dpy, window, left, top, right - left, bottom - top, AllPlanes, ZPixmap);
    if (!image) return shot;
    shot.x0 = left;
    shot.y0 = top;
    shot.width = right - left;
    shot.height = bottom - top;
    shot.rgb.resize(3 * shot.width * shot.height);
    // Shifts the mask down to its lowest set bit: a red_mask of 0xFF0000 shifts by 16 and keeps 8
    // bits.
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

Shot XSession::grabButton(const char* label) {
    const int side = buttonCornerSide;
    // The bottom-left square of side buttonCornerSide, which holds the button.
    return grab(0, height - side, side, side, label);
}

void XSession::keep(const Shot& shot, const char* label) {
    if (shotDir.empty()) return;
    char name[512];
    // Names run dir/000-label.ppm, dir/001-..., one number per kept shot; snprintf cuts names
    // longer than 511 characters.
    std::snprintf(name, sizeof name, "%s/%03d-%s.ppm", shotDir.c_str(), shotNumber++, label);
    if (FILE* f = std::fopen(name, "wb")) {
        // Binary PPM: a P6 header, then the RGB bytes row by row from the top.
        std::fprintf(f, "P6\n%d %d\n255\n", shot.width, shot.height);
        std::fwrite(shot.rgb.data(), 1, shot.rgb.size(), f);
        std::fclose(f);
    }
}

void XSession::moveTo(int x, int y) {
    // Adds the window's origin to turn window coordinates into screen coordinates for XTest.
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), originX + x, originY + y, CurrentTime);
    XFlush(dpy);
}

void XSession::setButton(unsigned button, bool down) {
    XTestFakeButtonEvent(dpy, button, down, CurrentTime);
    XFlush(dpy);
}

void XSession::tap(unsigned long keysym) { tapCode(XKeysymToKeycode(dpy, keysym)); }

void XSession::tapCode(unsigned keycode) {
    XTestFakeKeyEvent(dpy, keycode, True, CurrentTime);
    XTestFakeKeyEvent(dpy, keycode, False, CurrentTime);
    XFlush(dpy);
}

void XSession::dragAcross(int fromX, int toX, int y) {
    // Moves in 10-pixel steps; toX itself is reached only when toX - fromX is a multiple of 10,
    // and there is no move at all when fromX > toX.
    for (int x = fromX; x <= toX; x += 10) {
        moveTo(x, y);
        pause(1);
    }
}

bool XSession::pointerHidden() {
    bool shows = false;
    // Hidden only when the image can be read and it reports no visible pointer; a failed read
    // counts as not hidden.
    return readCursorImage(dpy, shows) && !shows;
}

// Every buffer swap of the sketch puts one image on its window: one damage
// report, which raw rectangles may split into several events.
void XSession::countFrames() {
    // Creates the damage object only once, and only after a window has been found.
    if (damage || !window) return;
    damage = XDamageCreate(dpy, window, XDamageReportRawRectangles);
    XFlush(dpy);
}

long XSession::frames() {
    // XSync makes the server process every request first, so all damage reports sent so far are
    // queued before the count is read.
    XSync(dpy, False);
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == damageEvent + XDamageNotify) {
            // Raw rectangles may split one report over several events; only the event whose more
            // flag is clear counts a frame.
            if (!reinterpret_cast<XDamageNotifyEvent&>(event).more) ++frameCount;
        }
    }
    return frameCount;
}

void XSession::idle(double seconds) {
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        // Drains events while idle so the frame count stays current during the wait.
        frames();
        pause(5);
    }
}

int XSession::xErrors() { return errorCount; }
