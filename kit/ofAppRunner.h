// The kit's entry points: the window, the run call and the window size.
#pragma once

class ofBaseApp;
class ofAppBaseWindow;

// Opens the GLUT window with a current context. Screen mode: 0 window,
// 1 full screen, 2 GLUT's game mode.
void openWindow(int width, int height, int screenMode);
// The same on a window of the caller's (the headless one in tests); the
// caller keeps it alive for as long as the kit runs.
void openWindow(ofAppBaseWindow* window, int width, int height, int screenMode);

// Makes app the kit's application (the kit owns it from here), zeroes its
// mouse fields, registers the exit handler with atexit, hooks the window's
// callbacks, seeds the generator from the tick count, calls setup and update
// once and enters the window's loop. The GLUT loop never returns; the
// headless one returns at once and the test turns the loop itself.
void runApp(ofBaseApp* app);
// Everything runApp does but entering the loop: tests then turn the loop
// themselves (kit/ofLoop.h, or the headless window's turns).
void startApp(ofBaseApp* app);

// What the exit handler does, callable early (tests): the application's
// exit, then delete; afterwards no application is current.
void closeApp();

// The window that openWindow set up, or null (tests reach the GLUT window
// through it).
ofAppBaseWindow* currentWindow();

// The window's current size in pixels; cheap enough to call per point.
int windowWidth();
int windowHeight();

// Switches between window and full screen (nothing in game mode); applied
// at the start of the next display turn.
void toggleFullScreen();
