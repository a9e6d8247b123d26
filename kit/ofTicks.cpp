// The millisecond tick count over the POSIX monotonic clock.
#include "ofTicks.h"

#include <time.h>

unsigned tickCount() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<unsigned>(now.tv_sec * 1000ull + now.tv_nsec / 1000000);
}
