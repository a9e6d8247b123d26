// The restart button's fade: from the frame count and the frame of the last
// press on the button, whether the button is a filled disc and how grey.
#pragma once

#include <optional>

// The disc's grey, (d * 255) div 100, while d = frameCount - fadeStartFrame
// taken modulo 2^32 is 0 to 100; none (the outline) for every other d.
std::optional<int> buttonFadeGrey(int frameCount, int fadeStartFrame);
