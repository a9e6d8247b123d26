// What the sketch's screen shows, read from screenshots in window pixels:
// the restart button as an outline or a filled disc, and lit pixels of the
// stroke elsewhere.
#pragma once

#include "xSession.h"

const int buttonRadius = 30;
// The button's fade after a click, in frames.
const long fadeFrames = 101;
// The square in the bottom-left corner that holds the button, with a margin.
const int buttonCornerSide = 2 * buttonRadius + 8;

// A white outline around the button of a window windowHeight pixels high:
// black inside and just outside, lit on the rim in every direction the
// screen shows.
bool showsOutline(const Shot& s, int windowHeight);
// A filled disc of one grey level, unsmoothed: inside it every pixel has the
// centre's level, on its rim each has that level or the black around it, so
// no lit outline shows (at level 0 the disc is black).
bool showsFilledDisc(const Shot& s, int windowHeight);
// Lit pixels outside the button's corner square.
int litOutsideButton(const Shot& s, int windowHeight);
