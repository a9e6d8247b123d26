// The X pointer's current image, read through XFixes: the one scan of its
// pixels that the pixel and end-to-end tests share.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <ostream>
#include <vector>

// The image the server shows for the pointer: size, hot spot and pixels,
// row by row, each ARGB with alpha in the top byte.
struct CursorImage {
    int width = 0, height = 0, xhot = 0, yhot = 0;
    std::vector<uint32_t> pixels;

    // How many pixels are not fully transparent.
    int visiblePixels() const;
    // Same shape: size, hot spot and every pixel.
    bool operator==(const CursorImage& o) const {
        return width == o.width && height == o.height && xhot == o.xhot && yhot == o.yhot && pixels == o.pixels;
    }
};

// Size, hot spot and visible pixel count, for failure messages.
std::ostream& operator<<(std::ostream& out, const CursorImage& image);

// False when the server gives no image; otherwise fills image.
bool readCursorImage(Display* dpy, CursorImage& image);
// False when the server gives no image; otherwise sets shows to whether any
// pixel of the image is not fully transparent.
bool readCursorImage(Display* dpy, bool& shows);
