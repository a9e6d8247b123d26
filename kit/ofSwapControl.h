// Vertical sync for the current GL context: the kit draws as fast as it can.
#pragma once

// Turns vsync off through the first swap-control extension the driver
// offers; does nothing where it offers none.
void disableVerticalSync();
