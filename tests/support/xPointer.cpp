// The X pointer seen through a connection of its own: moved over a window
// or the root and its image read through XFixes.
#include "xPointer.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <thread>

#include "testTime.h"

namespace {

// Other clients' windows come and go within moments; on a loaded machine a
// moment is long.
const double keepOverBudget = 10.0;  // seconds, before the time scale

Display* display() {
    static Display* connection = XOpenDisplay(nullptr);
    return connection;
}

// The top-level window under the pointer; None over the bare root.
Window topLevelUnderPointer() {
    Window root, child = None;
    int rootX, rootY, x, y;
    unsigned mask;
    XQueryPointer(display(), DefaultRootWindow(display()), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return child;
}

// Moves the pointer to (x, y) of the root and reads its image while the
// top-level window there is over. Two reads a moment apart, each with the
// pointer seen over that window before and after: a window of another
// client that was raised over ours and went away in between would
// otherwise lend us its pointer.
bool imageWhileOver(Window over, int x, int y, CursorImage& image) {
    if (!canSeePointer()) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(budget(keepOverBudget));
    for (;;) {
        if (over != None) XRaiseWindow(display(), over);
        XWarpPointer(display(), None, DefaultRootWindow(display()), 0, 0, 0, 0, x, y);
        XSync(display(), False);
        CursorImage first, second;
        bool kept = topLevelUnderPointer() == over && readCursorImage(display(), first);
        kept = kept && topLevelUnderPointer() == over;
        if (kept) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kept = kept && topLevelUnderPointer() == over && readCursorImage(display(), second);
        kept = kept && topLevelUnderPointer() == over;
        if (kept && first == second) {
            image = first;
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

// GLX names a window's drawable by the X window itself.
unsigned long currentGlWindow() { return glXGetCurrentDrawable(); }

bool canSeePointer() {
    int eventBase, errorBase;
    return display() && XFixesQueryExtension(display(), &eventBase, &errorBase);
}

bool pointerImageOver(unsigned long window, CursorImage& image) {
    Window child;
    int x = 0, y = 0;
    // The window's pixel (10, 10) in root coordinates.
    if (!XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 10, 10, &x, &y, &child)) return false;
    return imageWhileOver(window, x, y, image);
}

bool rootPointerImage(unsigned long window, CursorImage& image) {
    if (!canSeePointer()) return false;
    XWindowAttributes a;
    if (!XGetWindowAttributes(display(), window, &a)) return false;
    Window child;
    int left = 0, top = 0;
    if (!XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 0, 0, &left, &top, &child))
        return false;
    const int right = left + a.width + 2 * a.border_width, bottom = top + a.height + 2 * a.border_width;
    const int screenWidth = WidthOfScreen(a.screen), screenHeight = HeightOfScreen(a.screen);
    // A point just right of or below the window, else above or left of it.
    int x, y;
    if (right < screenWidth) x = right, y = bottom < screenHeight ? bottom : 0;
    else if (bottom < screenHeight) x = 0, y = bottom;
    else if (left > 0 || top > 0) x = 0, y = 0;
    else return false;
    return imageWhileOver(None, x, y, image);
}
