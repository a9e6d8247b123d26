// TrivecQueue: the double-ended queue that holds the stroke and the mouse trail.
#pragma once

#include <deque>

#include "Trivec.h"

// Appends at the back, removes at the front, walks either way in place.
using TrivecQueue = std::deque<Trivec>;
