// The kit's GLUT window on the test's own X display, for pixel tests: opened
// with a current context, and whatever application a test starts on it
// closed however the test ends.
#pragma once

#include "ofAppRunner.h"

const int realWindowWidth = 1024, realWindowHeight = 768;

// Opens the kit's GLUT window, realWindowWidth x realWindowHeight, windowed,
// with its context current.
void openRealWindow();

class RealWindow {
public:
    // Opens the window (openRealWindow).
    RealWindow();
    // Closes the application started on it, if any.
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    // Starts app on the window: setup and the first update run, no display
    // turn yet. The kit owns app from here.
    template <class App>
    App* start(App* app) {
        startApp(app);
        return app;
    }
};
