// The kit's entry points: the window, the run call and the window size.
#pragma once

#include "ofAppBaseWindow.h"
#include "ofKitState.h"
#include "ofScreenMode.h"

class ofBaseApp;

// Opens the GLUT window with a current context. screenMode is an
// ofScreenMode: 0 window, 1 full screen, 2 GLUT's game mode (an int, so the
// plain numbers read as before). GLUT's window opens once per process: a
// second call takes it as it is while it still has the size and mode asked
// for, and ends the process with a message otherwise.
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
inline ofAppBaseWindow* currentWindow() { return ofKitState::window; }

// The window's current size in pixels, 0 before a window opens: the size
// the window last learned, refreshed at least once per display turn, so a
// call is a load. A counting window hears of each call first.
inline int windowWidth() {
    if (*ofKitState::countingSizeQueries) ofKitState::window->sizeQueried('W');
    return ofKitState::width;
}
inline int windowHeight() {
    if (*ofKitState::countingSizeQueries) ofKitState::window->sizeQueried('H');
    return ofKitState::height;
}

// Switches between window and full screen (nothing in game mode); applied
// at the start of the next display turn.
void toggleFullScreen();
