// testApp: the sketch. Holds the stroke, the mouse trail and the attractor,
// and answers the kit's callbacks.
#pragma once

#include "Trivec.h"
#include "TrivecQueue.h"
#include "ofBaseApp.h"

class testApp : public ofBaseApp {
public:
    void setup() override;
    void update() override;
    void draw() override;

    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void mouseMoved(int x, int y) override;
    void mouseDragged(int x, int y, int button) override;
    void mousePressed(int x, int y, int button) override;
    void mouseReleased() override;

    // Empties the stroke and draws a new mode, 1 to 20.
    void restart();
    // True when every trail position lies where its front one does.
    bool mouseIsStill();
    void hideSystemCursor();
    void showSystemCursor();

    // Public as in a plain sketch class: tests read and set them. Fields not
    // built here are first written by setup.
    float buttonRadius;
    int fadeStartFrame;
    int frameCount;
    TrivecQueue stroke;
    bool isDrawing;
    int mode;
    TrivecQueue mouseTrail;
    Trivec attractor;
    bool cursorShown;
};
