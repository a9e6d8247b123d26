// A window manager for tests, as unhelpful as some real ones: it maps every
// window and answers configure requests by its policy, "refuse" (ignores
// them all) or "shrink" (grants 200 x 200 less than asked, centred on the
// place asked for). Tests know it is ready when the root's redirect is held.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

bool refused = false;
int onError(Display*, XErrorEvent* e) {
    // Selecting the redirect on the root fails when another manager runs.
    if (e->error_code == BadAccess) refused = true;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool shrink = argc > 1 && std::strcmp(argv[1], "shrink") == 0;
    bool refuse = argc > 1 && std::strcmp(argv[1], "refuse") == 0;
    if (!shrink && !refuse) {
        std::fprintf(stderr, "usage: %s refuse|shrink\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(onError);
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(dpy, False);
    if (refused) {
        std::fprintf(stderr, "%s: another window manager runs\n", argv[0]);
        return 1;
    }
    for (;;) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == MapRequest) {
            XMapWindow(dpy, e.xmaprequest.window);
        } else if (e.type == ConfigureRequest && shrink) {
            const XConfigureRequestEvent& r = e.xconfigurerequest;
            // Fields the request leaves out hold the window's current values.
            XWindowChanges c = {};
            c.x = r.x;
            c.y = r.y;
            c.width = r.width;
            c.height = r.height;
            c.border_width = r.border_width;
            if (r.value_mask & (CWWidth | CWHeight)) {
                c.width = r.width > 200 ? r.width - 200 : 1;
                c.height = r.height > 200 ? r.height - 200 : 1;
                c.x += (r.width - c.width) / 2;
                c.y += (r.height - c.height) / 2;
            }
            XConfigureWindow(dpy, r.window, CWX | CWY | CWWidth | CWHeight | CWBorderWidth, &c);
        }
        XFlush(dpy);
    }
}
