// Trivec's OpenGL output: one vertex, a translation of the current matrix,
// and the projection of the point to window pixels (y down).
#include <GL/gl.h>
#include <GL/glu.h>

#include "Trivec.h"
#include "ofAppRunner.h"

void Trivec::emitVertex() const { glVertex3f(x, y, z); }

void Trivec::applyTranslation() const { glTranslatef(x, y, z); }

// Under the current matrices and viewport; y is counted from the window's
// top edge, z becomes +0. If gluProject fails (w = 0) it writes nothing and
// the point lands on (0, h, 0).
void Trivec::projectToScreen() {
    GLdouble projection[16], modelview[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble winX = 0.0, winY = 0.0, depth = 0.0;
    gluProject((double)x, (double)y, (double)z, modelview, projection, viewport, &winX, &winY, &depth);
    x = (float)winX;
    int h = windowHeight();
    z = 0.0f;
    // h is the window's height, not the viewport's.
    y = (float)(h - (long double)winY);
}
