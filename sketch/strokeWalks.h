// The four walks over the stroke, written once: each visits the points in its
// order and hands them to a per-point rule, changing them in place.
#pragma once

#include <iterator>

#include "TrivecQueue.h"

// Front to back, 0 .. n-1: rule(q) for every point.
template <class Rule>
inline void walkFrontToBack(TrivecQueue& stroke, Rule rule) {
    for (Trivec& q : stroke) rule(q);
}

// Front to back: rule(q, p) for every point but the front one, p being the
// point just before q as it lies now (already changed by this pass, except
// the front one, which the pass never changes).
template <class Rule>
inline void walkFrontToBackWithPredecessor(TrivecQueue& stroke, Rule rule) {
    if (stroke.empty()) return;  // no front position to leave out
    auto p = stroke.begin();
    for (auto q = std::next(p); q != stroke.end(); ++p, ++q) rule(*q, static_cast<const Trivec&>(*p));
}

// Back to front: rule(q, s) for every point but the back one, s being a copy
// of the point just after q as it stands now (already changed by this pass,
// except the back one, which the pass never changes).
template <class Rule>
inline void walkBackToFrontWithSuccessor(TrivecQueue& stroke, Rule rule) {
    if (stroke.empty()) return;  // no back position to leave out
    auto s = stroke.rbegin();
    for (auto q = std::next(s); q != stroke.rend(); ++s, ++q) rule(*q, Trivec(*s));
}

// Back to front, n-1 .. 0: rule(q) for every point.
template <class Rule>
inline void walkBackToFront(TrivecQueue& stroke, Rule rule) {
    for (auto q = stroke.rbegin(); q != stroke.rend(); ++q) rule(*q);
}
