// The GLUT window: creation, the callbacks that feed the kit's loop, the
// screen-mode switch and the pointer. The only kit file that sees freeglut.
#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <unistd.h>

#include <cstdio>

#include "ofLoop.h"
#include "ofSwapControl.h"

namespace {

// The one GLUT window; its callbacks reach it through here.
ofAppGlutWindow* instance = nullptr;

void onDisplay() { displayTurn(); }
void onIdle() { idleTurn(); }
void onReshape(int width, int height) {
    if (instance) instance->reshaped(width, height);
}
void onMouse(int button, int state, int x, int y) {
    if (state == GLUT_DOWN) mousePressedEvent(x, y, button);
    else mouseReleasedEvent(x, y, button);
}
void onMotion(int x, int y) { mouseDraggedEvent(x, y); }
void onPassiveMotion(int x, int y) { mouseMovedEvent(x, y); }
void onKeyboard(unsigned char key, int, int) { keyPressedEvent(key); }
void onKeyboardUp(unsigned char key, int, int) { keyReleasedEvent(key); }
void onSpecial(int key, int, int) { specialKeyPressedEvent(key); }
void onSpecialUp(int key, int, int) { specialKeyReleasedEvent(key); }
// The size GLUT reports while the window is set up again.
int settledWidth = -1, settledHeight = -1;
void onSettlingReshape(int width, int height) {
    settledWidth = width;
    settledHeight = height;
}
// GLUT wants a display callback from the window's first event on, which
// may come before the application's callbacks are hooked up.
void onDisplayBeforeStart() {}

}  // namespace

void ofAppGlutWindow::setupOpenGL(int width, int height, int screenMode) {
    instance = this;
    windowedWidth = width;
    windowedHeight = height;
    if (created) {
        setUpAgain(screenMode == 1 ? 1 : 0);
        return;
    }

    int argc = 1;
    char name[] = "kit";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);
    if (screenMode == 2) {
        char mode[32];
        std::snprintf(mode, sizeof mode, "%dx%d", width, height);
        glutGameModeString(mode);
        glutEnterGameMode();
        currentWidth = glutGameModeGet(GLUT_GAME_MODE_WIDTH);
        currentHeight = glutGameModeGet(GLUT_GAME_MODE_HEIGHT);
        if (currentWidth <= 0 || currentHeight <= 0) {
            currentWidth = width;
            currentHeight = height;
        }
    } else {
        glutInitWindowSize(width, height);
        glutCreateWindow("");
        currentWidth = width;
        currentHeight = height;
        if (screenMode == 1) applyScreenMode(1);
    }
    glutDisplayFunc(onDisplayBeforeStart);
    created = true;
    disableVerticalSync();
}

void ofAppGlutWindow::registerCallbacks() {
    glutDisplayFunc(onDisplay);
    glutIdleFunc(onIdle);
    glutReshapeFunc(onReshape);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutPassiveMotionFunc(onPassiveMotion);
    glutKeyboardFunc(onKeyboard);
    glutKeyboardUpFunc(onKeyboardUp);
    glutSpecialFunc(onSpecial);
    glutSpecialUpFunc(onSpecialUp);
}

// Set up again (tests): no application listens until the next
// registerCallbacks, and the window has its new size before this returns,
// since GLUT muddles a switch asked for while the last one is under way.
void ofAppGlutWindow::setUpAgain(int screenMode) {
    unhookCallbacks();
    bool fullScreen = glutGet(GLUT_FULL_SCREEN);
    int targetWidth = screenMode == 1 ? glutGet(GLUT_SCREEN_WIDTH) : windowedWidth;
    int targetHeight = screenMode == 1 ? glutGet(GLUT_SCREEN_HEIGHT) : windowedHeight;
    bool there = fullScreen == (screenMode == 1) && glutGet(GLUT_WINDOW_WIDTH) == targetWidth &&
                 glutGet(GLUT_WINDOW_HEIGHT) == targetHeight;
    if (there) {
        currentWidth = targetWidth;
        currentHeight = targetHeight;
        return;
    }
    settledWidth = settledHeight = -1;
    glutReshapeFunc(onSettlingReshape);
    applyScreenMode(screenMode);
    for (int i = 0; i < 400 && !(settledWidth == targetWidth && settledHeight == targetHeight); ++i) {
        glutMainLoopEvent();
        usleep(2500);
    }
    glutReshapeFunc(nullptr);
}

void ofAppGlutWindow::unhookCallbacks() {
    glutDisplayFunc(onDisplayBeforeStart);
    glutIdleFunc(nullptr);
    glutReshapeFunc(nullptr);
    glutMouseFunc(nullptr);
    glutMotionFunc(nullptr);
    glutPassiveMotionFunc(nullptr);
    glutKeyboardFunc(nullptr);
    glutKeyboardUpFunc(nullptr);
    glutSpecialFunc(nullptr);
    glutSpecialUpFunc(nullptr);
}

void ofAppGlutWindow::runLoop() { glutMainLoop(); }

// The size is taken at once, so the turn that asks draws at the new size;
// the reshape that GLUT reports later confirms or corrects it.
void ofAppGlutWindow::applyScreenMode(int screenMode) {
    if (screenMode == 1) {
        glutFullScreen();
        currentWidth = glutGet(GLUT_SCREEN_WIDTH);
        currentHeight = glutGet(GLUT_SCREEN_HEIGHT);
    } else if (screenMode == 0) {
        glutReshapeWindow(windowedWidth, windowedHeight);
        currentWidth = windowedWidth;
        currentHeight = windowedHeight;
    }
}

void ofAppGlutWindow::requestRedisplay() { glutPostRedisplay(); }

void ofAppGlutWindow::swapBuffers() { glutSwapBuffers(); }

void ofAppGlutWindow::setPointerVisible(bool visible) {
    if (created) glutSetCursor(visible ? GLUT_CURSOR_INHERIT : GLUT_CURSOR_NONE);
}

void ofAppGlutWindow::pollEvents() { glutMainLoopEvent(); }

void ofAppGlutWindow::reshaped(int width, int height) {
    currentWidth = width;
    currentHeight = height;
    windowReshapedEvent(width, height);
}
