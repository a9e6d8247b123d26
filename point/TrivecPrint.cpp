// Trivec::print: the point as one line on the standard output.
#include <iostream>

#include "Trivec.h"

void Trivec::print() const {
    // The stream's default general notation, six significant digits.
    std::cout << "Trivec(" << (double)x << " , " << (double)y << " , " << (double)z << ")"
              << std::endl;
}
