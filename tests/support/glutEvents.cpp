// One pass of freeglut's loop, outside the kit: the program itself never
// turns GLUT's loop by hand.
#include "glutEvents.h"

#include <GL/freeglut.h>

void pumpGlutEvents() { glutMainLoopEvent(); }
