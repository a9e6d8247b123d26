// The X pointer's current image, read through XFixes: the one scan of its
// pixels that the pixel and end-to-end tests share.
#pragma once

#include <X11/Xlib.h>

// False when the server gives no image; otherwise sets shows to whether any
// pixel of the image is not fully transparent.
bool readCursorImage(Display* dpy, bool& shows);
