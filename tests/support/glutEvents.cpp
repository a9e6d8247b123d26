// One pass of freeglut's loop, outside the kit: the program itself never
// turns GLUT's loop by hand.
#include "glutEvents.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <chrono>
#include <thread>

#include "testTime.h"

void pumpGlutEventsAfterRoundTrip() {
    glutMainLoopEvent();
    // GLUT draws on the current context, so its display is the context's.
    if (Display* display = glXGetCurrentDisplay()) XSync(display, False);
    glutMainLoopEvent();
}

bool pumpGlutEventsUntil(const std::function<bool()>& done, double seconds, const std::function<bool()>& gone) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(budget(seconds));
    for (;;) {
        glutMainLoopEvent();
        if (done()) return true;
        if (gone && gone()) return false;
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Short naps: the events are usually a few milliseconds away.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
