// Reading RGB pixels back from OpenGL and addressing them from the top-left.
#include "pixels.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

Pixels Pixels::readBack() {
    GLint viewport[4];
    // Only the viewport's width and height are used; the read always starts at the buffer's
    // bottom-left corner, whatever the viewport's own origin.
    glGetIntegerv(GL_VIEWPORT, viewport);
    return read(GL_BACK, viewport[2], viewport[3]);
}

Pixels Pixels::read(unsigned buffer, int width, int height) {
    Pixels p;
    p.w = width;
    p.h = height;
    p.rgb.assign(static_cast<size_t>(width) * height * 3, 0);
    // Waits for all queued drawing to finish so the read sees the completed frame.
    glFinish();
    glReadBuffer(buffer);
    // Rows are read without padding so they match the width*3 bytes per row assigned above; a
    // width of 1023 gives 3069-byte rows, which the default 4-byte alignment would pad past the
    // vector's end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, p.rgb.data());
    return p;
}

Rgb Pixels::at(int column, int rowFromTop) const {
    if (column < 0 || column >= w || rowFromTop < 0 || rowFromTop >= h) {
        ADD_FAILURE() << "pixel (" << column << ", " << rowFromTop << ") outside " << w << "x" << h;
        return Rgb{0, 0, 0};
    }
    // Flips the row because OpenGL stores rows from the bottom: with h = 768, rowFromTop 0 is
    // stored row 767.
    size_t i = (static_cast<size_t>(h - 1 - rowFromTop) * w + column) * 3;
    return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
}

int Pixels::count(Rgb colour) const {
    int n = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        n += rgb[i] == colour.r && rgb[i + 1] == colour.g && rgb[i + 2] == colour.b;
    return n;
}

int Pixels::differences(const Pixels& other) const {
    // Images of different sizes count every pixel of the larger one as a difference, e.g. 4x4
    // against 2x2 gives 16.
    if (w != other.w || h != other.h) return w * h > other.w * other.h ? w * h : other.w * other.h;
    int n = 0;
    for (size_t i = 0; i < rgb.size(); i += 3)
        n += rgb[i] != other.rgb[i] || rgb[i + 1] != other.rgb[i + 1] || rgb[i + 2] != other.rgb[i + 2];
    return n;
}
