// The X pointer as the X server of $DISPLAY sees it, for pixel tests that
// check the pointer's shape and visibility over a window of their own.
#pragma once

#include "cursorImage.h"

// The X window the current GL context draws to, or 0.
unsigned long currentGlWindow();
// Whether the display offers XFixes, which reading the pointer needs.
bool canSeePointer();
// Raises the top-level window, moves the pointer over it and reads the
// pointer's image there. False when the pointer could not be kept over the
// window (other clients of a shared display may raise theirs).
bool pointerImageOver(unsigned long window, CursorImage& image);
// Moves the pointer over a part of the root window that the top-level
// window does not cover and reads the image the root shows there. False at
// once when the window covers the whole screen, and when the pointer could
// not be kept over the root.
bool rootPointerImage(unsigned long window, CursorImage& image);
