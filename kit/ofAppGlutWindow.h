// The kit's window over freeglut: a double-buffered RGBA window with a depth
// buffer, whose events turn the kit's loop.
#pragma once

#include "ofAppBaseWindow.h"

class ofAppGlutWindow : public ofAppBaseWindow {
public:
    // Creates the window at the screen's origin. GLUT keeps one window per
    // process: a second call takes it as it is while it still has the size
    // and mode asked for, and ends the process with a message otherwise.
    // With no X display to open, the process ends with status 1 and a
    // message that names the program.
    void setupOpenGL(int width, int height, ofScreenMode screenMode) override;
    void registerCallbacks() override;
    void runLoop() override;
    void applyScreenMode(ofScreenMode screenMode) override;
    // One query of the X server, unless this turn has just asked for a size
    // the server is sure to grant.
    void updateSize() override;
    void requestRedisplay() override;
    void swapBuffers() override;
    void setPointerVisible(bool visible) override;
    bool hasContext() const override { return created; }

    // GLUT's reshape: the size the server now has (GLUT's own when the
    // server cannot be asked) goes to reshaped.
    void reshapedTo(int width, int height);

private:
    // A size the window really has: the kit reports it, and windowResized
    // hears of each change.
    void reshaped(int width, int height);
    void reuse(int width, int height, ofScreenMode screenMode);
    void ask(int width, int height);

    bool created = false;
    bool switched = false;  // a screen-mode switch has been asked for
    bool sizeJustAsked = false;
    int windowedWidth = 0, windowedHeight = 0;
    // The size windowResized last heard of, or the one the window opened at.
    int announcedWidth = 0, announcedHeight = 0;
};
