// The program's one pseudo-random generator: 15-bit values, 0 to 32767.
#pragma once

#include <functional>

void seedRandom(unsigned seed);
// The next value, 0 to 32767, evenly spread.
int nextRandom();
// low + r * (high - low) / 32768 for the next value r; the difference, the
// product and the result each rounded to float. In [low, high) for low < high.
float randomRange(float low, float high);

// Tests: every later value comes from source; an empty function restores
// the generator.
void setRandomSource(std::function<int()> source);
