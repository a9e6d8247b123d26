// The screen set-up of every display turn.
#pragma once

// Viewport over the whole window and the projection that maps the plane
// z = 0 one unit to one pixel, origin top-left, y downward.
void setupScreen(int width, int height);
