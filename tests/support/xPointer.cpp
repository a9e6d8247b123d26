// The X pointer seen through a connection of its own: moved over a window
// and its image read through XFixes.
#include "xPointer.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <unistd.h>

#include "cursorImage.h"

namespace {

Display* display() {
    static Display* connection = XOpenDisplay(nullptr);
    return connection;
}

bool pointerIsOver(Window window) {
    Window root, child;
    int rootX, rootY, x, y;
    unsigned mask;
    XQueryPointer(display(), DefaultRootWindow(display()), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return child == window;
}

bool imageShows() {
    bool shows = false;
    return readCursorImage(display(), shows) && shows;
}

}  // namespace

// GLX names a window's drawable by the X window itself.
unsigned long currentGlWindow() { return glXGetCurrentDrawable(); }

bool canSeePointer() {
    int eventBase, errorBase;
    return display() && XFixesQueryExtension(display(), &eventBase, &errorBase);
}

bool pointerShowsOver(unsigned long window, bool& shows) {
    if (!canSeePointer()) return false;
    // Two reads a moment apart, each with the pointer seen over the window
    // before and after: a window of another client that was raised over
    // ours and went away in between would otherwise lend us its pointer.
    for (int attempt = 0; attempt < 100; ++attempt) {
        XRaiseWindow(display(), window);
        XWarpPointer(display(), None, window, 0, 0, 0, 0, 10, 10);
        XSync(display(), False);
        bool first = false, second = false, over = pointerIsOver(window);
        if (over) first = imageShows();
        over = over && pointerIsOver(window);
        if (over) usleep(20000);
        over = over && pointerIsOver(window);
        if (over) second = imageShows();
        over = over && pointerIsOver(window);
        if (over && first == second) {
            shows = first;
            return true;
        }
        usleep(10000);
    }
    return false;
}
