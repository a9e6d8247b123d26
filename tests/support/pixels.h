// Pixels read back from the current OpenGL context, addressed as the kit's
// screen space counts them: column from the left, row from the top.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c);

class Pixels {
public:
    // The back buffer over the current viewport (the whole window after the
    // kit's display turn has set it up); call it before the buffer swap, in
    // the application's draw.
    static Pixels readBack();
    // The given buffer (GL_BACK or GL_FRONT), width by height from the
    // bottom-left corner.
    static Pixels read(unsigned buffer, int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    Rgb at(int column, int rowFromTop) const;
    // How many pixels have exactly this colour.
    int count(Rgb colour) const;
    // Where two images of one size differ (0 when equal).
    int differences(const Pixels& other) const;

private:
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;  // rows from the bottom, as OpenGL reads them
};
