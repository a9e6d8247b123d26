// The seam between the kit's loop and a window system: the GLUT window, or
// the headless one that tests drive by hand.
#pragma once

#include "ofScreenMode.h"

class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow() {}

    // Creates the window (and, for a real one, its current GL context) and
    // sets the size the kit reports to the window's.
    virtual void setupOpenGL(int width, int height, ofScreenMode screenMode) = 0;
    // Hooks the window's events to the kit's loop turns.
    virtual void registerCallbacks() = 0;
    // Turns the loop; the GLUT window never comes back.
    virtual void runLoop() = 0;

    // Asks for full screen now (the kit calls it at the start of a display
    // turn when a switch is pending) or back to the window size.
    virtual void applyScreenMode(ofScreenMode screenMode) = 0;
    // Brings the size the kit reports to the window's real one; called
    // before the viewport of each display turn that has a context.
    virtual void updateSize() {}
    // One size query of the application's, 'W' or 'H', on a window that
    // counts them (ofKitState::countingSizeQueries).
    virtual void sizeQueried(char /*which*/) {}
    virtual void requestRedisplay() = 0;
    virtual void swapBuffers() = 0;
    virtual void setPointerVisible(bool visible) = 0;
    // True when the window draws through a real GL context.
    virtual bool hasContext() const = 0;
};
