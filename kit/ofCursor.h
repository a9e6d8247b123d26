// The system pointer behind a display counter: it starts at 0, each call
// moves it by one, and the pointer shows while it is 0 or more.
#pragma once

// Moves the counter up (show) or down (hide) and returns its new value.
int showCursor(bool show);
// The counter as it stands (tests).
int cursorCounter();
