// The headless window: sizes and requests kept in fields for the test, and
// loop turns and events passed on to the kit's routing.
#include "ofAppHeadlessWindow.h"

#include "ofLoop.h"

ofAppHeadlessWindow::ofAppHeadlessWindow(int screenWidth, int screenHeight)
    : screenWidth(screenWidth), screenHeight(screenHeight) {}

void ofAppHeadlessWindow::setupOpenGL(int width, int height, int screenMode) {
    windowedWidth = width;
    windowedHeight = height;
    currentWidth = width;
    currentHeight = height;
    if (screenMode == 1) applyScreenMode(1);
}

int ofAppHeadlessWindow::width() {
    ++widthQueries;
    if (recordQueries) queryLog += 'W';
    return currentWidth;
}

int ofAppHeadlessWindow::height() {
    ++heightQueries;
    if (recordQueries) queryLog += 'H';
    return currentHeight;
}

// Takes the new size at once, as GLUT's window does; the reshape that a real
// window reports later is the test's to send, through resize.
void ofAppHeadlessWindow::applyScreenMode(int screenMode) {
    if (screenMode == 1) {
        ++fullScreenRequests;
        currentWidth = screenWidth;
        currentHeight = screenHeight;
    } else if (screenMode == 0) {
        currentWidth = windowedWidth;
        currentHeight = windowedHeight;
    }
}

void ofAppHeadlessWindow::resize(int width, int height) {
    currentWidth = width;
    currentHeight = height;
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
