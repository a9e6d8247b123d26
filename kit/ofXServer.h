// What the GLUT window asks the X server itself: whether a display answers,
// the window's real size, and whether a window manager decides on sizes.
#pragma once

// True when the display that DISPLAY names accepts a connection. The
// connection stays open until releaseDisplay: an X server whose last client
// leaves resets itself and turns the next one away meanwhile.
bool displayAnswers();
void releaseDisplay();
// The size the server gives the current GL context's window; false when
// there is no current context.
bool currentWindowSize(int& width, int& height);
// True when a window manager redirects configure requests, so that a size
// asked for is the manager's to grant, later or never.
bool windowManagerDecides();
