// What the kit's own files share among themselves and applications never
// see: the current application and window, the loop's state, the drawing
// defaults and the screen set-up.
#pragma once

class ofBaseApp;

// The application that startApp made current, or null.
ofBaseApp* kitApp();
// The screen mode a display turn must apply, if a switch is pending; clears
// the pending flag.
bool takePendingScreenMode(int& screenMode);

// Back to before the first display turn (startApp calls it).
void resetLoopState();

// Clear colour grey (200, 200, 200), drawing colour white, filling on,
// blending and smoothing off.
void resetDrawingDefaults();
// Clears colour and depth with the background colour.
void clearToBackground();
// Viewport over the whole window and the projection that maps the plane
// z = 0 one unit to one pixel, origin top-left, y downward.
void setupScreen(int width, int height);
