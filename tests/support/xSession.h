// The built sketch on an X server of its own, as an end-to-end test meets
// it: real input through XTest, screenshots of its window, frames counted
// through the DAMAGE extension, the pointer's image through XFixes.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "childProcess.h"
#include "testScreen.h"
#include "testTime.h"

// The screen of the end-to-end tests unless a session asks for another.
const int screenWidth = testScreenWidth, screenHeight = testScreenHeight;

// A private Xvfb of width x height x 24; the display number comes back on a
// pipe once it accepts clients.
class XServer {
public:
    XServer(int width, int height);

    int width, height;
    std::unique_ptr<Child> xvfb;
    std::string display;  // empty when the server did not come up
};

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
    // Lit: a pixel of the stroke or of the outline; their smoothed edges are grey.
    bool lit(int x, int y) const {
        const unsigned char* p = at(x, y);
        return p[0] >= litLevel || p[1] >= litLevel || p[2] >= litLevel;
    }
    static const int litLevel = 64;
};

class XSession {
public:
    explicit XSession(int screenWidth = ::screenWidth, int screenHeight = ::screenHeight);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Opens the connection to the server, which must offer XTest, XFixes
    // and DAMAGE; false with the reason otherwise.
    bool connect(std::string& why);
    // Starts the program under the server, behind the given command (e.g.
    // valgrind and its options) when there is one, with env (NAME=value)
    // added and its output to the given file ("" keeps the test's).
    void startSketch(const std::string& program, const std::vector<std::string>& wrapper = {},
                     const std::vector<std::string>& env = {}, const std::string& output = "");
    // Stops the sketch if it still runs and reaps it.
    void stopSketch() { sketch.reset(); }

    // The sketch's top-level window, once it is on the screen.
    bool findWindow();
    // The window's size and where its origin lies on the screen.
    void locate();
    // Waits for the sketch's window to show while the sketch runs and does
    // not stall, then counts its frames; the reason on failure.
    bool waitWindow(std::string& why);
    // Waits for the window and for it to cover the screen; the reason on failure.
    bool waitFullScreen(std::string& why);

    // Waits until ok() holds while the sketch draws. False once the sketch
    // has drawn the given number of frames more with ok() still false, has
    // stalled, or has ended: a budget in frames holds however slow the
    // machine, and a fault shows after that many frames.
    bool waitFrames(const std::function<bool()>& ok, long frames = frameBudget);
    // Waits until the sketch has drawn the given number of frames more; false
    // if it ends or stalls first.
    bool framesAdvance(long count);
    // Whether the sketch was started and has ended.
    bool sketchEnded() { return sketch && !sketch->running(); }

    // Far more frames than a change the sketch shows on its next frame needs
    // to reach the screen: input in flight, a frame or two queued.
    static constexpr long frameBudget = 100;
    // The sketch has stalled when no frame comes while it spends
    // stallCpuSeconds of its own processor time (busy on something else),
    // or for stallSeconds on the clock (waiting on something that does not
    // come). Its own time runs at its own pace however loaded the machine;
    // the clock's budget covers a wait on a server the load slows down.
    // Both are far longer than a start or a frame takes; a session under a
    // slower tool raises them.
    double stallCpuSeconds = budget(20.0);
    double stallSeconds = budget(120.0);

    // The part of the rectangle (window pixels) that the screen shows.
    Shot grab(int x, int y, int w, int h, const char* label);
    Shot grabWindow(const char* label) { return grab(0, 0, width, height, label); }
    // The corner square that holds the restart button, with a margin.
    Shot grabButton(const char* label);

    void moveTo(int x, int y);
    void setButton(unsigned button, bool down);
    void tap(unsigned long keysym);
    // A press and release of the key with this keycode.
    void tapCode(unsigned keycode);
    // A horizontal drag with the button held, in steps spread over frames.
    void dragAcross(int fromX, int toX, int y);
    // True when the current pointer image has no visible pixel.
    bool pointerHidden();

    // From now on every frame the sketch puts on its window is counted.
    void countFrames();
    // Frames counted so far; reads what the server has sent.
    long frames();
    // Waits the given time, reading the server's events meanwhile so that
    // none pile up.
    void idle(double seconds);

    // X errors seen on the connection since the process began.
    static int xErrors();

    XServer server;
    std::unique_ptr<Child> sketch;
    Display* dpy = nullptr;
    Window root = 0, window = 0;
    int width = 0, height = 0, originX = 0, originY = 0;

private:
    // Calls done with the frames counted so far until it returns true; false
    // as soon as the sketch has ended or has stalled.
    bool whileDrawing(const std::function<bool(long)>& done);
    void keep(const Shot& shot, const char* label);

    std::string shotDir;  // SKETCH_E2E_SHOTS: screenshots kept there as PPM
    int shotNumber = 0;
    bool stalled = false;
    int damageEvent = -1;
    unsigned long damage = 0;
    long frameCount = 0;
};
