// The platform's millisecond tick count, the seed of the random generator.
#pragma once

// Milliseconds since an arbitrary fixed point; wraps around.
unsigned tickCount();
