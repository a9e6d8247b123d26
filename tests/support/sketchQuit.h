// The end of every end-to-end session: Escape quits the sketch with status
// 0, and the test's X connection saw no error on the way.
#pragma once

#include "xSession.h"

// Taps Escape and waits for the sketch to end: a failure at once if it goes
// on drawing, else it has exitSeconds (raised by the time scale) to finish
// its exit once it stopped drawing. Kills it if it does not end. Fatal
// failures unless it ended by itself and exited; a failure unless with
// status 0 and no X error. Returns whether it ended by itself.
bool expectEscapeQuits(XSession& x, double exitSeconds);
