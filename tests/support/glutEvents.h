// GLUT's loop turned by hand, for pixel tests that open the kit's GLUT
// window and must let it handle what the X server sent.
#pragma once

// Handles the events GLUT has queued and its pending window work, then
// returns.
void pumpGlutEvents();
