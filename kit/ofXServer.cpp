// The GLUT window's few direct X calls, on freeglut's own connection where
// there is one: each is a single round trip.
#include "ofXServer.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

Display* probe = nullptr;

}  // namespace

bool displayAnswers() {
    if (!probe) probe = XOpenDisplay(nullptr);
    return probe != nullptr;
}

void releaseDisplay() {
    if (probe) XCloseDisplay(probe);
    probe = nullptr;
}

bool currentWindowSize(int& width, int& height) {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return false;
    Window root;
    int x, y;
    unsigned w, h, border, depth;
    if (!XGetGeometry(display, drawable, &root, &x, &y, &w, &h, &border, &depth)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool windowManagerDecides() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return false;
    XWindowAttributes root;
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root)) return false;
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}
