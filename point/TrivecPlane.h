// Trivec's moves and radius tests for points that lie in the plane z = +0,
// written in x and y alone; the motion modes and their benchmark floors share them.
#pragma once

#include <cmath>

#include "Trivec.h"

// Why these give Trivec's bits: every point the sketch moves, and every
// pivot and target it uses, lies in z = +0 (the stroke is built as (x, y, 0),
// and a rotation gives z + c.z = +0). There interpolate's z step is
// +0 + (+0 - +0) * t, which is +0 for any finite t (a product of -0 still
// sums to +0), and distance's z term adds (+0)^2 = +0 to a sum of squares
// that is never -0, so neither changes a bit; the x and y steps are the same
// operations rounded at the same places. Leaving z out halves the work of the
// cheapest modes.
namespace plane {

// q.interpolate(target, t) for q and target in z = +0: q + (target - q) * t
// per coordinate, each step rounded to float; t finite.
inline void interpolate(Trivec& q, Trivec target, float t) {
    q.x = q.x + (target.x - q.x) * t;
    q.y = q.y + (target.y - q.y) * t;
}

// The root of dx^2 + dy^2 in long double, rounded once: distance's last step,
// for callers that keep the offsets for a rotation.
inline float radius(long double dx, long double dy) { return (float)std::sqrt(dx * dx + dy * dy); }

// q.distance(p) for q and p in z = +0.
inline float distance(Trivec q, Trivec p) {
    const long double dx = p.x - (long double)q.x;
    const long double dy = p.y - (long double)q.y;
    return radius(dx, dy);
}

// Moves q away from p by factor times their offset, per coordinate: the
// difference, product and sum stay extended and are rounded once, and the
// y step reads only y. The factor is a double (0.001, not 0.001f).
inline void pushAway(Trivec& q, Trivec p, double factor) {
    q.x = (float)(q.x - ((long double)p.x - q.x) * factor);
    q.y = (float)(q.y - ((long double)p.y - q.y) * factor);
}

}  // namespace plane
