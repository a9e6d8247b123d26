// Trivec: construction, arithmetic, measures, rotations, moves and print.
#include <gtest/gtest.h>

#include "Trivec.h"

TEST(TrivecLength, RoundsTheExtendedRootOnce) {
    EXPECT_EQ(Trivec(1.0f, 1.0f, 1.0f).length(), 1.73205077648162841796875f);
}
