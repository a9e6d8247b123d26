// testApp::draw: the stroke as one smoothed white line strip, then the
// restart button, a white outline or, after a click on it, a fading disc.
#include <GL/gl.h>

#include "buttonFade.h"
#include "ofMain.h"
#include "testApp.h"

void testApp::draw() {
    // The kit clears every later turn with this; the first one is grey.
    setBackground(0, 0, 0);
    disableFill();
    setColor(255, 255, 255);
    // Blending has been on since setup, so the strip's edges blend.
    glEnable(GL_LINE_SMOOTH);
    glBegin(GL_LINE_STRIP);
        for (const Trivec& point : stroke) point.emitVertex();
    glEnd();

    if (std::optional<int> grey = buttonFadeGrey(frameCount, fadeStartFrame)) {
        enableFill();
        setColor(*grey, *grey, *grey);
    } else {
        disableFill();
    }
    // Drawn twice on purpose: the second smoothed outline brightens the
    // first one's edge pixels. The height is read for each, so the button
    // follows the window's bottom edge at once.
    drawCircle(buttonRadius, (float)windowHeight() - buttonRadius, buttonRadius);
    drawCircle(buttonRadius, (float)windowHeight() - buttonRadius, buttonRadius);
    // In unsigned arithmetic, so that a run of weeks wraps from INT_MAX to
    // INT_MIN instead of overflowing.
    frameCount = (int)((unsigned)frameCount + 1u);
}
