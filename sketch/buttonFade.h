// The restart button's fade: from the frame count and the frame of the last
// press on the button, whether the button is a filled disc and how grey.
#pragma once

#include <optional>

// The disc's grey level for a draw at frameCount after a press at
// fadeStartFrame, or none where the button is an outline.
std::optional<int> buttonFadeGrey(int frameCount, int fadeStartFrame);
