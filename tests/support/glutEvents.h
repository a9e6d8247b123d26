// GLUT's loop turned by hand, for pixel tests that open the kit's GLUT
// window and must let it handle what the X server sent.
#pragma once

#include <functional>

// A pass that sends GLUT's pending window work, a round trip on GLUT's
// connection, and a pass that handles whatever the server sent GLUT before
// it answered. Afterwards the server has done all GLUT asked, and GLUT has
// seen every event of what it, or any client it waited for, did before.
void pumpGlutEventsAfterRoundTrip();
// Turns GLUT's loop until done() holds, checking after each pass, for at
// most budget(seconds) (testTime.h); false when the time ran out. gone()
// (if given) says when done() can no longer come, and ends the wait at once.
bool pumpGlutEventsUntil(const std::function<bool()>& done, double seconds,
                         const std::function<bool()>& gone = nullptr);
