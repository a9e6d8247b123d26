// Bit patterns of floats and points, for tests that compare results exactly:
// -0 differs from +0, and NaN payloads count.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Trivec.h"
#include "TrivecQueue.h"

uint32_t bitsOf(float f);
float floatOfBits(uint32_t u);
// The bits of every coordinate of every point, x y z point after point.
std::vector<uint32_t> bitsOf(const TrivecQueue& points);
std::vector<uint32_t> bitsOf(std::initializer_list<Trivec> points);

// Every field of a has the bits of b's.
bool sameBits(const Trivec& a, const Trivec& b);
// For EXPECT_PRED_FORMAT2: the same test, with both points in the message.
testing::AssertionResult sameBits(const char* actualText, const char* expectedText, Trivec actual,
                                  Trivec expected);

// The same test, with both points in the message in decimal.
::testing::AssertionResult samePoint(const Trivec& actual, const Trivec& expected);
// Same bits in every coordinate of every point, in order.
::testing::AssertionResult samePoints(const TrivecQueue& actual, const std::vector<Trivec>& expected);
