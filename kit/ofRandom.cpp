// The generator's out-of-line parts: seeding and the scripted source that
// tests put in its place.
#include "ofRandom.h"

#include <utility>

namespace {

std::function<int()> source;

}  // namespace

void seedRandom(unsigned seed) { ofRandomDetail::state = seed; }

int ofRandomDetail::scriptedValue() { return source(); }

void setRandomSource(std::function<int()> newSource) {
    source = std::move(newSource);
    ofRandomDetail::scripted = static_cast<bool>(source);
}
