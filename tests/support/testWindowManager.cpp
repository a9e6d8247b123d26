// Starting the test window manager and waiting until it manages the screen.
#include "testWindowManager.h"

#include "testTime.h"

std::unique_ptr<Child> startWindowManager(const std::string& program, const char* policy,
                                          const std::string& display, Display* dpy) {
    std::unique_ptr<Child> manager(new Child({program, policy}, display, {}, -1, ""));
    auto managing = [dpy] {
        XWindowAttributes root;
        XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &root);
        // all_event_masks joins every client's selection on the root, so this sees the manager's
        // redirect through the test's own connection.
        return (root.all_event_masks & SubstructureRedirectMask) != 0;
    };
    // The wait ends early if the manager exits; the check after it turns both an exit and a
    // timeout into a null result.
    waitFor([&] { return managing() || !manager->running(); }, budget(30.0));
    if (!managing()) manager.reset();
    return manager;
}
