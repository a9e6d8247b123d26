// Scanning the pointer image's alpha channel.
#include "cursorImage.h"

#include <X11/extensions/Xfixes.h>

bool readCursorImage(Display* dpy, bool& shows) {
    XFixesCursorImage* image = XFixesGetCursorImage(dpy);
    if (!image) return false;
    shows = false;
    // XFixes packs each pixel as ARGB in an unsigned long, alpha on top.
    for (int i = 0; i < image->width * image->height; ++i) shows |= ((image->pixels[i] >> 24) & 0xFF) != 0;
    XFree(image);
    return true;
}
