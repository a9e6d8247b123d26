// testApp: set-up, mouse and key input, restart and the system pointer.
// The mouse handlers read mouseX and mouseY, which the kit sets just before
// each call, and never their own arguments.
#include "testApp.h"

#include "ofMain.h"

namespace {
const int keySpace = 32;
const int keyM = 109;  // lower case only: M (77) does nothing
}  // namespace

void testApp::setup() {
    enableSmoothing();
    enableAlphaBlending();
    // Pending until the first display turn: the window is still 1024 x 768
    // below, so the attractor starts at its centre whatever the screen.
    toggleFullScreen();
    mode = 17;
    buttonRadius = 30.0f;
    frameCount = 0;
    fadeStartFrame = -1000;
    isDrawing = false;
    attractor.x = (float)(windowWidth() / 2);
    attractor.y = (float)(windowHeight() / 2);
    attractor.z = 0.0f;
    cursorShown = false;
    hideSystemCursor();
}

void testApp::keyReleased(int /*key*/) {}

void testApp::mouseMoved(int /*x*/, int /*y*/) {}

// The hit area is the square around the round button, both tests strict;
// the height is asked only when the test on x passes.
void testApp::mousePressed(int /*x*/, int /*y*/, int /*button*/) {
    if (2.0f * buttonRadius > (float)mouseX &&
        (float)mouseY > (float)windowHeight() - 2.0f * buttonRadius) {
        restart();
        fadeStartFrame = frameCount;
    } else {
        isDrawing = true;
    }
}

void testApp::mouseReleased() { isDrawing = false; }

// Every drag lays a point, whatever isDrawing says.
void testApp::mouseDragged(int /*x*/, int /*y*/, int /*button*/) {
    stroke.push_back(Trivec((float)mouseX, (float)mouseY));
}

void testApp::keyPressed(int key) {
    if (key == keySpace) {
        restart();  // no fade: fadeStartFrame stays
    } else if (key == keyM) {
        cursorShown = !cursorShown;
        if (cursorShown) {
            showSystemCursor();
        } else {
            hideSystemCursor();
        }
    }
}

// The mode is randomRange(1, 21) truncated: 1 + floor(20 r / 32768).
void testApp::restart() {
    stroke.clear();
    mode = (int)randomRange(1.0f, 21.0f);
}

void testApp::hideSystemCursor() { showCursor(false); }

void testApp::showSystemCursor() { showCursor(true); }
