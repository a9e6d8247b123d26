// The kit's window over freeglut: a double-buffered RGBA window with a depth
// buffer, whose events turn the kit's loop.
#pragma once

#include "ofAppBaseWindow.h"

class ofAppGlutWindow : public ofAppBaseWindow {
public:
    // Creates the window once; a second call sets the same window up again
    // (GLUT keeps one per process here).
    void setupOpenGL(int width, int height, int screenMode) override;
    void registerCallbacks() override;
    void runLoop() override;
    // The size GLUT last reported through its reshape callback, or the one
    // this window asked for since: no round trip to the X server.
    int width() override { return currentWidth; }
    int height() override { return currentHeight; }
    void applyScreenMode(int screenMode) override;
    void requestRedisplay() override;
    void swapBuffers() override;
    void setPointerVisible(bool visible) override;
    bool hasContext() const override { return created; }

    // Handles the events GLUT has queued, then returns (tests turn the loop
    // by hand with this instead of entering GLUT's loop).
    void pollEvents();

    // A reshape reported by GLUT: the new size, then the application's
    // windowResized.
    void reshaped(int width, int height);

private:
    void setUpAgain(int screenMode);
    void unhookCallbacks();

    bool created = false;
    int currentWidth = 0, currentHeight = 0;
    int windowedWidth = 0, windowedHeight = 0;
};
