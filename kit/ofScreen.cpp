// The screen set-up of every display turn: a 60-degree perspective whose
// eye looks down the window's centre line from where the plane z = 0 shows
// one unit per pixel, flipped so the origin is top-left and y grows down.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "ofScreen.h"

void setupScreen(int width, int height) {
    glViewport(0, 0, width, height);

    const double halfFov = 30.0 * M_PI / 180.0;
    // A window GLUT reports as 0 high (minimised) still gets a finite aspect.
    double w = width, h = height > 0 ? height : 1;
    // At this distance half the 60-degree view spans h / 2 at z = 0.
    double eye = (h / 2.0) / std::tan(halfFov);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60.0, w / h, eye / 10.0, eye * 10.0);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(w / 2.0, h / 2.0, eye, w / 2.0, h / 2.0, 0.0, 0.0, 1.0, 0.0);
    glScalef(1.0f, -1.0f, 1.0f);
    glTranslatef(0.0f, -static_cast<float>(h), 0.0f);
}
