// The GLUT window: creation, the callbacks that feed the kit's loop, the
// screen-mode switch and the pointer. The only kit file that sees freeglut.
#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ofKitState.h"
#include "ofLoop.h"
#include "ofSwapControl.h"
#include "ofXServer.h"

namespace {

// The one GLUT window; its callbacks reach it through here.
ofAppGlutWindow* instance = nullptr;

void onDisplay() { displayTurn(); }
void onIdle() { idleTurn(); }
void onReshape(int width, int height) {
    if (instance) instance->reshapedTo(width, height);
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
// GLUT wants a display callback from the window's first event on, which
// may come before the application's callbacks are hooked up.
void onDisplayBeforeStart() {}

}  // namespace

void ofAppGlutWindow::setupOpenGL(int width, int height, ofScreenMode screenMode) {
    if (created) {
        reuse(width, height, screenMode);
        return;
    }
    instance = this;
    windowedWidth = width;
    windowedHeight = height;
    // freeglut would exit naming whatever argv[0] it was given and no more.
    if (!displayAnswers()) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open the X display %s%s%s: DISPLAY must name a running X server\n",
                     program_invocation_short_name, display ? "\"" : "", display ? display : "(DISPLAY is not set)",
                     display ? "\"" : "");
        std::exit(1);
    }

    int argc = 1;
    char* argv[] = {program_invocation_short_name, nullptr};
    glutInit(&argc, argv);
    releaseDisplay();
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);
    int openedWidth = width, openedHeight = height;
    if (screenMode == OF_GAME_MODE) {
        char mode[32];
        std::snprintf(mode, sizeof mode, "%dx%d", width, height);
        glutGameModeString(mode);
        glutEnterGameMode();
        openedWidth = glutGameModeGet(GLUT_GAME_MODE_WIDTH);
        openedHeight = glutGameModeGet(GLUT_GAME_MODE_HEIGHT);
        if (openedWidth <= 0 || openedHeight <= 0) {
            openedWidth = width;
            openedHeight = height;
        }
    } else {
        // GLUT's default place is (-1, -1), from which its full screen
        // lands at (1, 1): a row and a column off the screen.
        glutInitWindowPosition(0, 0);
        glutInitWindowSize(width, height);
        glutCreateWindow("");
    }
    announcedWidth = ofKitState::width = openedWidth;
    announcedHeight = ofKitState::height = openedHeight;
    created = true;
    if (screenMode == OF_FULLSCREEN) applyScreenMode(OF_FULLSCREEN);
    glutDisplayFunc(onDisplayBeforeStart);
    disableVerticalSync();
}

// Tests open the window again in one process; only a window that never
// switched can be handed over unchanged.
void ofAppGlutWindow::reuse(int width, int height, ofScreenMode screenMode) {
    if (switched || screenMode != OF_WINDOW || width != windowedWidth || height != windowedHeight) {
        std::fprintf(stderr,
                     "%s: the GLUT window opens once per process; it cannot be opened again as %dx%d in mode %d "
                     "after it was opened as %dx%d%s\n",
                     program_invocation_short_name, width, height, static_cast<int>(screenMode), windowedWidth,
                     windowedHeight, switched ? " and switched" : "");
        std::abort();
    }
    instance = this;
    ofKitState::width = announcedWidth = windowedWidth;
    ofKitState::height = announcedHeight = windowedHeight;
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

void ofAppGlutWindow::runLoop() { glutMainLoop(); }

// freeglut sends the request on its next pass. With no window manager the
// server grants it as asked, so the turn that asks already draws at the new
// size; otherwise the manager decides, and updateSize follows what it does.
void ofAppGlutWindow::applyScreenMode(ofScreenMode screenMode) {
    if (screenMode == OF_FULLSCREEN) {
        switched = true;
        glutFullScreen();
        ask(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    } else if (screenMode == OF_WINDOW) {
        switched = true;
        glutReshapeWindow(windowedWidth, windowedHeight);
        ask(windowedWidth, windowedHeight);
    }
}

void ofAppGlutWindow::ask(int width, int height) {
    if (windowManagerDecides()) return;
    ofKitState::width = width;
    ofKitState::height = height;
    sizeJustAsked = true;
}

// The server's size is the truth whatever the window manager did, reshape
// callback or none.
void ofAppGlutWindow::updateSize() {
    if (sizeJustAsked) {
        sizeJustAsked = false;
        return;
    }
    int width, height;
    if (currentWindowSize(width, height)) reshaped(width, height);
}

// GLUT reports sizes from its own records, which may lag behind the
// server's (its first reshape gives the size the window was created with).
void ofAppGlutWindow::reshapedTo(int width, int height) {
    currentWindowSize(width, height);
    reshaped(width, height);
}

void ofAppGlutWindow::requestRedisplay() { glutPostRedisplay(); }

void ofAppGlutWindow::swapBuffers() { glutSwapBuffers(); }

void ofAppGlutWindow::setPointerVisible(bool visible) {
    if (created) glutSetCursor(visible ? GLUT_CURSOR_INHERIT : GLUT_CURSOR_NONE);
}

void ofAppGlutWindow::reshaped(int width, int height) {
    sizeJustAsked = false;  // news from the server supersedes the size asked for
    ofKitState::width = width;
    ofKitState::height = height;
    if (width == announcedWidth && height == announcedHeight) return;
    announcedWidth = width;
    announcedHeight = height;
    windowReshapedEvent(width, height);
}
