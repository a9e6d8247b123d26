// The headless window: sizes and requests kept in fields for the test, and
// loop turns and events passed on to the kit's routing.
#include "ofAppHeadlessWindow.h"

#include "ofKitState.h"
#include "ofLoop.h"

namespace {

void setSize(int width, int height) {
    ofKitState::width = width;
    ofKitState::height = height;
}

}  // namespace

ofAppHeadlessWindow::ofAppHeadlessWindow(int screenWidth, int screenHeight)
    : screenWidth(screenWidth), screenHeight(screenHeight) {}

ofAppHeadlessWindow::~ofAppHeadlessWindow() {
    if (ofKitState::countingSizeQueries == &countQueries) ofKitState::countingSizeQueries = &ofKitState::notCounting;
    if (ofKitState::window == this) ofKitState::window = nullptr;
}

void ofAppHeadlessWindow::setupOpenGL(int width, int height, ofScreenMode screenMode) {
    windowedWidth = width;
    windowedHeight = height;
    setSize(width, height);
    ofKitState::countingSizeQueries = &countQueries;
    if (screenMode == OF_FULLSCREEN) applyScreenMode(OF_FULLSCREEN);
}

void ofAppHeadlessWindow::sizeQueried(char which) {
    if (which == 'W') ++widthQueries;
    else ++heightQueries;
    if (recordQueries) queryLog += which;
}

// Takes the new size at once, as GLUT's window does with no window manager;
// the reshape that a real window reports later is the test's to send,
// through resize.
void ofAppHeadlessWindow::applyScreenMode(ofScreenMode screenMode) {
    if (screenMode == OF_FULLSCREEN) {
        ++fullScreenRequests;
        setSize(screenWidth, screenHeight);
    } else if (screenMode == OF_WINDOW) {
        setSize(windowedWidth, windowedHeight);
    }
}

void ofAppHeadlessWindow::resize(int width, int height) {
    setSize(width, height);
    windowReshapedEvent(width, height);
}

void ofAppHeadlessWindow::idle() { idleTurn(); }
void ofAppHeadlessWindow::display() { displayTurn(); }
void ofAppHeadlessWindow::mousePressed(int x, int y, int button) { mousePressedEvent(x, y, button); }
void ofAppHeadlessWindow::mouseReleased(int x, int y, int button) { mouseReleasedEvent(x, y, button); }
void ofAppHeadlessWindow::mouseDragged(int x, int y) { mouseDraggedEvent(x, y); }
void ofAppHeadlessWindow::mouseMoved(int x, int y) { mouseMovedEvent(x, y); }
void ofAppHeadlessWindow::keyPressed(unsigned char key) { keyPressedEvent(key); }
void ofAppHeadlessWindow::keyReleased(unsigned char key) { keyReleasedEvent(key); }
void ofAppHeadlessWindow::specialKeyPressed(int glutKey) { specialKeyPressedEvent(glutKey); }
void ofAppHeadlessWindow::specialKeyReleased(int glutKey) { specialKeyReleasedEvent(glutKey); }
