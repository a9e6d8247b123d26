// The state the kit's files share and applications never touch: the current
// application and window, the screen mode, and the window size the kit
// reports. Everything in the kit reads it; nothing here calls back up.
#pragma once

#include "ofScreenMode.h"

class ofBaseApp;
class ofAppBaseWindow;

namespace ofKitState {

// The application that startApp made current, or null.
inline ofBaseApp* app = nullptr;
// The window that openWindow set up, or null.
inline ofAppBaseWindow* window = nullptr;

// The window's size as the kit reports it: the windows keep it up to date.
inline int width = 0, height = 0;

// Points at a flag that is true while the current window counts the
// application's size queries (the headless window in tests); never taken on
// the GLUT window, so a size query stays a couple of loads.
inline const bool notCounting = false;
inline const bool* countingSizeQueries = &notCounting;

inline ofScreenMode screenMode = OF_WINDOW;
inline bool screenModePending = false;

// The screen mode a display turn must apply, if a switch is pending; clears
// the pending flag.
inline bool takePendingScreenMode(ofScreenMode& mode) {
    if (!screenModePending) return false;
    screenModePending = false;
    mode = screenMode;
    return true;
}

}  // namespace ofKitState
