// ofBaseApp: the application base class that the kit's loop calls back.
// The virtual operations keep this slot order; every default does nothing.
#pragma once

class ofBaseApp {
public:
    ofBaseApp() : mouseX(0), mouseY(0) {}
    virtual ~ofBaseApp() {}

    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
    virtual void exit() {}
    virtual void windowResized(int /*width*/, int /*height*/) {}
    virtual void keyPressed(int /*key*/) {}
    virtual void keyReleased(int /*key*/) {}
    virtual void mouseMoved(int /*x*/, int /*y*/) {}
    virtual void mouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mousePressed(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mouseReleased() {}
    virtual void mouseReleasedAt(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void audioInputReceived(float* /*input*/, int /*bufferSize*/, int /*nChannels*/) {}
    virtual void audioOutputRequested(float* /*output*/, int /*bufferSize*/, int /*nChannels*/) {}

    // Last mouse position in window pixels, y down; the kit writes it just
    // before each mouse callback and at no other time.
    int mouseX;
    int mouseY;
};
