// A window with no display server, for tests and benchmarks: the test sets
// its size, sees its full-screen requests and size queries, and turns the
// kit's loop by hand through the same routing as the GLUT window.
#pragma once

#include <string>

#include "ofAppBaseWindow.h"

class ofAppHeadlessWindow : public ofAppBaseWindow {
public:
    // The screen size is what the window takes when it goes full screen.
    explicit ofAppHeadlessWindow(int screenWidth = 1920, int screenHeight = 1080);
    // Leaves the kit no pointer to this window's counting flag.
    ~ofAppHeadlessWindow() override;

    void setupOpenGL(int width, int height, ofScreenMode screenMode) override;
    void registerCallbacks() override {}
    void runLoop() override {}
    void applyScreenMode(ofScreenMode screenMode) override;
    void sizeQueried(char which) override;
    void requestRedisplay() override { ++redisplayRequests; }
    void swapBuffers() override {}
    void setPointerVisible(bool visible) override { pointerVisible = visible; }
    bool hasContext() const override { return false; }

    // A reshape: the new size, reported to the application's windowResized.
    void resize(int width, int height);

    // Loop turns, routed as the GLUT window routes its callbacks.
    void idle();
    void display();
    void mousePressed(int x, int y, int button);
    void mouseReleased(int x, int y, int button);
    void mouseDragged(int x, int y);
    void mouseMoved(int x, int y);
    void keyPressed(unsigned char key);
    void keyReleased(unsigned char key);
    void specialKeyPressed(int glutKey);
    void specialKeyReleased(int glutKey);

    int screenWidth, screenHeight;
    // windowWidth and windowHeight calls are counted while countQueries is
    // set (benchmarks clear it to time the bare call); it may change at any
    // time.
    bool countQueries = true;
    int widthQueries = 0, heightQueries = 0;
    // One letter per size query, 'W' or 'H', while recordQueries is set.
    bool recordQueries = false;
    std::string queryLog;
    int fullScreenRequests = 0;  // applyScreenMode calls that asked for full screen
    int redisplayRequests = 0;
    bool pointerVisible = true;

private:
    int windowedWidth = 0, windowedHeight = 0;
};
