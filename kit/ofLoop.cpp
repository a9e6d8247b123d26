// The kit's loop turns and the routing of window events to the application.
#include "ofLoop.h"

#include <cstdlib>

#include "ofAppBaseWindow.h"
#include "ofBaseApp.h"
#include "ofGraphics.h"
#include "ofKitState.h"
#include "ofLog.h"
#include "ofScreen.h"

namespace {

const int escapeKey = 27;
const int specialKeyOffset = 256;

bool firstDisplayDone = false;
int lastButton = 0;

// The application for a mouse event, or null while the event is dropped.
ofBaseApp* mouseTarget(int x, int y) {
    ofBaseApp* app = ofKitState::app;
    if (!app || !firstDisplayDone) return nullptr;
    app->mouseX = x;
    app->mouseY = y;
    return app;
}

}  // namespace

void resetLoopState() {
    firstDisplayDone = false;
    lastButton = 0;
}

void idleTurn() {
    if (ofBaseApp* app = ofKitState::app) app->update();
    if (ofAppBaseWindow* window = ofKitState::window) window->requestRedisplay();
}

void displayTurn() {
    ofAppBaseWindow* window = ofKitState::window;
    if (!window) return;
    ofScreenMode mode;
    if (ofKitState::takePendingScreenMode(mode)) window->applyScreenMode(mode);
    // Without a context there is nothing to clear; size queries stay the
    // application's own, so tests see exactly the ones it makes.
    if (window->hasContext()) {
        window->updateSize();
        setupScreen(ofKitState::width, ofKitState::height);
        clearToBackground();
    }
    if (ofBaseApp* app = ofKitState::app) app->draw();
    window->swapBuffers();
    firstDisplayDone = true;
}

void mousePressedEvent(int x, int y, int button) {
    lastButton = button;
    if (ofBaseApp* app = mouseTarget(x, y)) app->mousePressed(x, y, button);
}

void mouseReleasedEvent(int x, int y, int button) {
    if (ofBaseApp* app = mouseTarget(x, y)) {
        app->mouseReleasedAt(x, y, button);
        app->mouseReleased();
    }
}

void mouseDraggedEvent(int x, int y) {
    if (ofBaseApp* app = mouseTarget(x, y)) app->mouseDragged(x, y, lastButton);
}

void mouseMovedEvent(int x, int y) {
    if (ofBaseApp* app = mouseTarget(x, y)) app->mouseMoved(x, y);
}

void keyPressedEvent(int key) {
    ofBaseApp* app = ofKitState::app;
    if (!app) return;
    app->keyPressed(key);
    if (key == escapeKey) {
        logMessage(OF_LOG_VERBOSE, "GLUT OF app is being terminated!");
        std::exit(0);
    }
}

void keyReleasedEvent(int key) {
    if (ofBaseApp* app = ofKitState::app) app->keyReleased(key);
}

// Special keys sit above the 256 character codes, so they never equal one.
void specialKeyPressedEvent(int glutKey) { keyPressedEvent(glutKey + specialKeyOffset); }

void specialKeyReleasedEvent(int glutKey) { keyReleasedEvent(glutKey + specialKeyOffset); }

void windowReshapedEvent(int width, int height) {
    if (ofBaseApp* app = ofKitState::app) app->windowResized(width, height);
}
