// The X pointer as the X server of $DISPLAY sees it, for pixel tests that
// check the pointer's visibility over a window of their own.
#pragma once

// The X window the current GL context draws to, or 0.
unsigned long currentGlWindow();
// Whether the display offers XFixes, which reading the pointer needs.
bool canSeePointer();
// Raises the top-level window, moves the pointer over it and sets shows to
// whether the pointer's image there has any pixel that is not fully
// transparent. False when the pointer could not be kept over the window
// (other clients of a shared display may raise theirs).
bool pointerShowsOver(unsigned long window, bool& shows);
