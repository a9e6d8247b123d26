// Bit patterns of floats and points, for tests that compare results exactly:
// -0 differs from +0, and NaN payloads count.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "Trivec.h"

uint32_t bitsOf(float f);
float floatOfBits(uint32_t u);

// Every field of a has the bits of b's.
bool sameBits(const Trivec& a, const Trivec& b);
// For EXPECT_PRED_FORMAT2: the same test, with both points in the message.
testing::AssertionResult sameBits(const char* actualText, const char* expectedText, Trivec actual,
                                  Trivec expected);
