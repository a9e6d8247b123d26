// The seam between the kit's loop and a window system: the GLUT window, or
// the headless one that tests drive by hand.
#pragma once

class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow() {}

    // Creates the window (and, for a real one, its current GL context).
    virtual void setupOpenGL(int width, int height, int screenMode) = 0;
    // Hooks the window's events to the kit's loop turns.
    virtual void registerCallbacks() = 0;
    // Turns the loop; the GLUT window never comes back.
    virtual void runLoop() = 0;

    virtual int width() = 0;
    virtual int height() = 0;

    // Asks for full screen now (the kit calls it at the start of a display
    // turn when a switch is pending) or back to the window size.
    virtual void applyScreenMode(int screenMode) = 0;
    virtual void requestRedisplay() = 0;
    virtual void swapBuffers() = 0;
    virtual void setPointerVisible(bool visible) = 0;
    // True when the window draws through a real GL context.
    virtual bool hasContext() const = 0;
};
