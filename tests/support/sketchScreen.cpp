// Reading the restart button and the stroke off screenshots of the sketch.
#include "sketchScreen.h"

#include <cmath>

namespace {

// The button's centre in window pixels.
int cx() { return buttonRadius; }
int cy(int windowHeight) { return windowHeight - buttonRadius; }
// Measures from the pixel's centre, hence the +0.5: pixel (30, h - 30) lies 0.707 from the
// button's centre (30, h - 30).
double fromCentre(int x, int y, int windowHeight) { return std::hypot(x + 0.5 - cx(), y + 0.5 - cy(windowHeight)); }

}  // namespace

bool showsOutline(const Shot& s, int windowHeight) {
    if (s.rgb.empty()) return false;
    const int centreY = cy(windowHeight);
    // An 80-row band by 70 columns around the button: every pixel the shot has, outside the ring
    // 27 < r < 33, must be exactly black.
    for (int y = centreY - 40; y < centreY + 40; ++y) {
        for (int x = 0; x < cx() + 40; ++x) {
            double r = fromCentre(x, y, windowHeight);
            if (!s.has(x, y) || (r > 27.0 && r < 33.0)) continue;
            if (s.grey(x, y) != 0) return false;
        }
    }
    // Sixteen directions 22.5 degrees apart; along each, 13 samples from radius 28.5 to 31.5 in
    // steps of 0.25, and at least one must reach the lit level.
    for (int k = 0; k < 16; ++k) {
        double t = k * 2.0 * M_PI / 16.0;
        auto x = [&](double r) { return (int)std::floor(cx() + r * std::cos(t)); };
        auto y = [&](double r) { return (int)std::floor(centreY + r * std::sin(t)); };
        // The rim touches the window's left and bottom edges, where the
        // screen may not show it.
        if (!s.has(x(30.0), y(30.0))) continue;
        bool lit = false;
        for (double r = 28.5; r <= 31.5; r += 0.25) {
            if (s.has(x(r), y(r))) lit = lit || s.grey(x(r), y(r)) >= Shot::litLevel;
        }
        if (!lit) return false;
    }
    return true;
}

bool showsFilledDisc(const Shot& s, int windowHeight) {
    const int centreY = cy(windowHeight);
    if (s.rgb.empty() || !s.has(cx(), centreY)) return false;
    int level = s.grey(cx(), centreY);
    // A negative grey at the centre fails the check at once.
    if (level < 0) return false;
    for (int y = centreY - 32; y < centreY + 32; ++y) {
        for (int x = 0; x < cx() + 32; ++x) {
            if (!s.has(x, y)) continue;
            double r = fromCentre(x, y, windowHeight);
            int g = s.grey(x, y);
            // Inside radius 28.5 every pixel must match the centre exactly; in the rim band 28.5
            // to 31.5 black is also allowed; beyond 31.5 nothing is checked.
            if (r < 28.5 && g != level) return false;
            if (r >= 28.5 && r <= 31.5 && g != level && g != 0) return false;
        }
    }
    return true;
}

int litOutsideButton(const Shot& s, int windowHeight) {
    int count = 0;
    for (int y = s.y0; y < s.y0 + s.height; ++y) {
        for (int x = s.x0; x < s.x0 + s.width; ++x) {
            // Counts a pixel when it is right of or above the corner square; with buttonCornerSide
            // 68 and height 768, only pixels with x < 68 and y >= 700 are excluded.
            if ((x >= buttonCornerSide || y < windowHeight - buttonCornerSide) && s.lit(x, y)) ++count;
        }
    }
    return count;
}
