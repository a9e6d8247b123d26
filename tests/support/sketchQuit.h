// The end of every end-to-end session: Escape quits the sketch with status
// 0, and the test's X connection saw no error on the way.
#pragma once

#include "xSession.h"

// Taps Escape and waits up to seconds for the sketch to end; kills it if it
// does not. Fatal failures unless it ended by itself and exited; a failure
// unless with status 0 and no X error. Returns whether it ended by itself.
bool expectEscapeQuits(XSession& x, double seconds);
