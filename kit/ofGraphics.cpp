// The kit's drawing state (background, fill, smoothing) and its shapes.
#include "ofGraphics.h"

#include <GL/gl.h>

#include <cmath>


namespace {

const int circleVertices = 22;

float background[3] = {200 / 255.0f, 200 / 255.0f, 200 / 255.0f};
bool filling = true;
bool smoothing = false;

// Clamps out-of-range levels: 300 gives 1.18, which becomes 1.0, and -10 becomes 0.0.
float level(int value) {
    float l = value / 255.0f;
    return l < 0.0f ? 0.0f : (l > 1.0f ? 1.0f : l);
}

// Emits vertices only, so the caller must bracket it with glBegin and glEnd.
void emitCircle(float x, float y, float radius) {
    const double step = 2.0 * M_PI / circleVertices;
    for (int k = 0; k < circleVertices; ++k) {
        double t = k * step;
        glVertex2f(static_cast<float>(x + radius * std::cos(t)),
                   static_cast<float>(y + radius * std::sin(t)));
    }
}

}  // namespace

void setBackground(int r, int g, int b) {
    background[0] = r / 255.0f;
    background[1] = g / 255.0f;
    background[2] = b / 255.0f;
}

void setColor(int r, int g, int b) { glColor4f(level(r), level(g), level(b), 1.0f); }

void enableFill() { filling = true; }

void disableFill() { filling = false; }

void drawCircle(float x, float y, float radius) {
    if (filling) {
        // The fan pivots on the first rim vertex; since the polygon is convex, its triangles cover
        // it whole.
        glBegin(GL_TRIANGLE_FAN);
            emitCircle(x, y, radius);
        glEnd();
        return;
    }
    if (smoothing) {
        glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        glEnable(GL_LINE_SMOOTH);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBegin(GL_LINE_LOOP);
        emitCircle(x, y, radius);
    glEnd();
    if (smoothing) glPopAttrib();
}

void enableAlphaBlending() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void enableSmoothing() { smoothing = true; }

// Runs per display turn, so any colour, fill or blending an application sets lasts only until the
// next turn.
void resetDrawingDefaults() {
    setBackground(200, 200, 200);
    filling = true;
    smoothing = false;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDisable(GL_BLEND);
    glDisable(GL_LINE_SMOOTH);
}

void clearToBackground() {
    glClearColor(background[0], background[1], background[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
