// The restart button's fade over the 101 draws that follow a press on it,
// sound at any frame count since the difference is taken round the wrap.
#include "buttonFade.h"

namespace {
// The fade covers the draws with frameCount - fadeStartFrame from 0 to 100.
const unsigned fadeDraws = 100;
}  // namespace

std::optional<int> buttonFadeGrey(int frameCount, int fadeStartFrame) {
    // Modulo 2^32, as the frame count wraps: a press just before the wrap
    // still fades, and one that lies ahead of the count is no fade. Two ints
    // hold no more, so a press exactly 2^32 draws back fades once more.
    unsigned d = (unsigned)frameCount - (unsigned)fadeStartFrame;
    if (d > fadeDraws) return std::nullopt;
    // Rounded to float, then truncated: (d * 255) div 100 for d in 0..100.
    return (int)(float)((long double)(int)d / 100.0 * 255.0);
}
