// The four walks over the stroke, written once: each visits the points in its
// order and hands them to a per-point rule, changing them in place.
#pragma once

#include <iterator>
#include <utility>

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
    // The rule changes only q, so the predecessor is what the last rule left:
    // carried in a local, no reload of a point just stored lies on the chain
    // from one point to the next.
    Trivec p = stroke.front();
    for (auto q = std::next(stroke.begin()); q != stroke.end(); ++q) {
        Trivec& point = *q;
        rule(point, std::as_const(p));
        p = point;
    }
}

// Back to front: rule(q, s) for every point but the back one, s being a copy
// of the point just after q as it stands now (already changed by this pass,
// except the back one, which the pass never changes).
template <class Rule>
inline void walkBackToFrontWithSuccessor(TrivecQueue& stroke, Rule rule) {
    if (stroke.empty()) return;  // no back position to leave out
    // As above: the successor is the point the last rule produced. A plain
    // iterator stepped back once per point: a reverse one steps its base back
    // twice (to read, then to advance), each time testing for a block edge.
    auto q = std::prev(stroke.end());
    Trivec s = *q;
    while (q != stroke.begin()) {
        Trivec& point = *--q;
        rule(point, s);
        s = point;
    }
}

// Back to front, n-1 .. 0: rule(q) for every point.
template <class Rule>
inline void walkBackToFront(TrivecQueue& stroke, Rule rule) {
    for (auto q = stroke.end(); q != stroke.begin();) rule(*--q);  // one step back per point, as above
}
