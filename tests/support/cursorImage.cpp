// Reading the pointer image through XFixes and scanning its alpha channel.
#include "cursorImage.h"

#include <X11/extensions/Xfixes.h>

int CursorImage::visiblePixels() const {
    int n = 0;
    for (uint32_t p : pixels) n += (p >> 24) != 0;
    return n;
}

std::ostream& operator<<(std::ostream& out, const CursorImage& image) {
    return out << image.width << "x" << image.height << " hot spot (" << image.xhot << ", " << image.yhot << "), "
               << image.visiblePixels() << " visible pixels";
}

bool readCursorImage(Display* dpy, CursorImage& image) {
    XFixesCursorImage* read = XFixesGetCursorImage(dpy);
    if (!read) return false;
    image.width = read->width;
    image.height = read->height;
    image.xhot = read->xhot;
    image.yhot = read->yhot;
    // XFixes hands each 32-bit ARGB pixel in an unsigned long.
    image.pixels.assign(read->pixels, read->pixels + read->width * read->height);
    XFree(read);
    return true;
}

bool readCursorImage(Display* dpy, bool& shows) {
    CursorImage image;
    if (!readCursorImage(dpy, image)) return false;
    shows = image.visiblePixels() > 0;
    return true;
}
