// The kit's entry points: opening the window, starting and ending the
// application and the screen-mode switch.
#include "ofAppRunner.h"

#include <cstdlib>

#include "ofBaseApp.h"
#include "ofCursor.h"
#include "ofGraphics.h"
#include "ofLoop.h"
#include "ofRandom.h"
#include "ofTicks.h"

namespace {

void exitHandler() { closeApp(); }

}  // namespace

void openWindow(ofAppBaseWindow* newWindow, int width, int height, int mode) {
    using namespace ofKitState;
    window = newWindow;
    screenMode = static_cast<ofScreenMode>(mode);
    screenModePending = false;
    // Until the window says otherwise, nobody counts size queries.
    countingSizeQueries = &notCounting;
    window->setupOpenGL(width, height, screenMode);
    resetDrawingDefaults();
    if (cursorCounter() < 0) window->setPointerVisible(false);
}

void startApp(ofBaseApp* newApp) {
    ofBaseApp* app = ofKitState::app = newApp;
    app->mouseX = 0;
    app->mouseY = 0;
    static bool exitHandlerRegistered = false;
    if (!exitHandlerRegistered) {
        std::atexit(exitHandler);
        exitHandlerRegistered = true;
    }
    resetLoopState();
    if (ofAppBaseWindow* window = ofKitState::window) window->registerCallbacks();
    seedRandom(tickCount());
    app->setup();
    app->update();
}

void runApp(ofBaseApp* newApp) {
    startApp(newApp);
    if (ofAppBaseWindow* window = ofKitState::window) window->runLoop();
}

void closeApp() {
    if (!ofKitState::app) return;
    // Cleared first, so that nothing the application does on its way out
    // reaches it again through the kit.
    ofBaseApp* leaving = ofKitState::app;
    ofKitState::app = nullptr;
    leaving->exit();
    delete leaving;
}

void toggleFullScreen() {
    using namespace ofKitState;
    if (screenMode == OF_GAME_MODE) return;  // game mode has no window to switch to
    screenMode = screenMode == OF_FULLSCREEN ? OF_WINDOW : OF_FULLSCREEN;
    screenModePending = true;
}
