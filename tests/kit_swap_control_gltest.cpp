// The GLX side of turning vsync off, on the test display before any window
// is open: with no current context it does nothing.
#include <gtest/gtest.h>

#include "ofSwapControl.h"

namespace {

TEST(SwapControl, WithoutACurrentContextNothingHappens) { disableVerticalSync(); }

}  // namespace
