// The kit's entry points: opening the window, starting and ending the
// application, the window size and the screen-mode switch.
#include "ofAppRunner.h"

#include <cstdlib>

#include "ofAppBaseWindow.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofCursor.h"
#include "ofKitState.h"
#include "ofRandom.h"
#include "ofTicks.h"

namespace {

ofAppBaseWindow* window = nullptr;
ofBaseApp* app = nullptr;
int screenMode = 0;
bool screenModePending = false;

void exitHandler() { closeApp(); }

}  // namespace

ofBaseApp* kitApp() { return app; }

ofAppBaseWindow* currentWindow() { return window; }

bool takePendingScreenMode(int& mode) {
    if (!screenModePending) return false;
    screenModePending = false;
    mode = screenMode;
    return true;
}

void openWindow(int width, int height, int mode) {
    // One GLUT window per process; a second call sets the same one up again.
    static ofAppGlutWindow* glutWindow = new ofAppGlutWindow();
    openWindow(glutWindow, width, height, mode);
}

void openWindow(ofAppBaseWindow* newWindow, int width, int height, int mode) {
    window = newWindow;
    screenMode = mode;
    screenModePending = false;
    window->setupOpenGL(width, height, mode);
    resetDrawingDefaults();
    if (cursorCounter() < 0) window->setPointerVisible(false);
}

void startApp(ofBaseApp* newApp) {
    app = newApp;
    app->mouseX = 0;
    app->mouseY = 0;
    static bool exitHandlerRegistered = false;
    if (!exitHandlerRegistered) {
        std::atexit(exitHandler);
        exitHandlerRegistered = true;
    }
    resetLoopState();
    if (window) window->registerCallbacks();
    seedRandom(tickCount());
    app->setup();
    app->update();
}

void runApp(ofBaseApp* newApp) {
    startApp(newApp);
    if (window) window->runLoop();
}

void closeApp() {
    if (!app) return;
    // Cleared first, so that nothing the application does on its way out
    // reaches it again through the kit.
    ofBaseApp* leaving = app;
    app = nullptr;
    leaving->exit();
    delete leaving;
}

int windowWidth() { return window ? window->width() : 0; }

int windowHeight() { return window ? window->height() : 0; }

void toggleFullScreen() {
    if (screenMode == 2) return;  // game mode has no window to switch to
    screenMode = screenMode == 1 ? 0 : 1;
    screenModePending = true;
}
