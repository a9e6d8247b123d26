// The floor of each motion mode: the same walk over the same deque making
// only the work the mode's rule cannot avoid, written out by hand with the
// rule's rounding, so it yields the mode's results bit for bit.
#pragma once

#include <cmath>

#include "Trivec.h"
#include "TrivecPlane.h"
#include "TrivecQueue.h"
#include "ofRandom.h"

// What update hands the modes; fixed for the benchmark's updates.
struct FloorInputs {
    Trivec mouse;
    Trivec centre;
    Trivec attractor;
    int windowWidth;
};

using FloorPass = void (*)(TrivecQueue&, const FloorInputs&);

namespace floors {

// Stroke points keep z = +0 and every pivot and target has z = 0, so the
// floors leave z alone and move, push and measure through TrivecPlane.h.
// Where a rule may compute in double and double gives the extended result's
// bits for every float (modes 2 and 5), the floor uses double.

// q turned about (cx, cy) by a, from its offsets and radius: one atan2, one
// cos, one sin.
inline void turn(Trivec& q, float a, float cx, float cy, long double dx, long double dy, float r) {
    float t = (float)(std::atan2((double)dy, (double)dx) + (long double)a);
    float u = (float)(r * (long double)std::cos((double)t));
    float v = (float)(r * (long double)std::sin((double)t));
    q.x = u + cx;
    q.y = v + cy;
}

// A full rotation: one root, one atan2, one cos, one sin.
inline void rotate(Trivec& q, float a, float cx, float cy) {
    long double dx = q.x - (long double)cx, dy = q.y - (long double)cy;
    turn(q, a, cx, cy, dx, dy, plane::radius(dx, dy));
}

// One draw of the generator as randomRange(low, high) shapes it.
inline float draw(float low, float high) { return low + (float)nextRandom() * (high - low) / 32768.0f; }

template <class Rule>
void forward(TrivecQueue& s, Rule rule) {
    for (Trivec& q : s) rule(q);
}

template <class Rule>
void forwardWithPredecessor(TrivecQueue& s, Rule rule) {
    if (s.empty()) return;
    auto p = s.begin();
    for (auto q = p + 1; q != s.end(); p = q, ++q) rule(*q, *p);
}

// The successor is carried in a local, as the point the last rule left: a
// reload of the point just stored would lie on the chain from point to point
// (the floors of 16 and 17 paid it and ran slower than their modes).
template <class Rule>
void backwardWithSuccessor(TrivecQueue& s, Rule rule) {
    if (s.empty()) return;
    auto q = s.end() - 1;
    Trivec n = *q;
    while (q != s.begin()) {
        --q;
        Trivec& point = *q;
        rule(point, n);
        n = point;
    }
}

// A plain iterator stepped back once per point, as the modes' walk does: a
// reverse one steps twice.
template <class Rule>
void backward(TrivecQueue& s, Rule rule) {
    for (auto q = s.end(); q != s.begin();) rule(*--q);
}

// The push of modes 13 and 14 stays extended: in double about one pair in
// 10^4 would round differently.
constexpr double pushFactor = 0.001;

inline void pass1(TrivecQueue& s, const FloorInputs&) {
    forward(s, [](Trivec& q) {
        q.x = q.x + draw(-0.5f, 0.5f);
        q.y = q.y + draw(-0.5f, 0.5f);
    });
}
inline void pass2(TrivecQueue& s, const FloorInputs&) {
    forward(s, [](Trivec& q) { q.y = (float)(q.y - 0.1); });
}
inline void pass3(TrivecQueue& s, const FloorInputs&) {
    forward(s, [](Trivec& q) {
        float x = q.x;
        q.x = q.y - 1.0f;
        q.y = x;
    });
}
inline void pass4(TrivecQueue& s, const FloorInputs& in) {
    forward(s, [c = in.centre](Trivec& q) { rotate(q, 0.001f, c.x, c.y); });
}
inline void pass5(TrivecQueue& s, const FloorInputs& in) {
    forward(s, [c = in.centre](Trivec& q) { rotate(q, (float)(draw(-0.01f, 0.01f) + 0.001), c.x, c.y); });
}
inline void pass6(TrivecQueue& s, const FloorInputs& in) {
    forward(s, [c = in.centre](Trivec& q) { plane::interpolate(q, c, 0.001f); });
}
inline void pass7(TrivecQueue& s, const FloorInputs&) {
    forward(s, [](Trivec& q) { rotate(q, 0.01f, 0.0f, 0.0f); });
}
// The distance to the mouse is the rotation's radius: one root serves both.
inline void pass8(TrivecQueue& s, const FloorInputs& in) {
    forward(s, [m = in.mouse](Trivec& q) {
        long double dx = q.x - (long double)m.x, dy = q.y - (long double)m.y;
        float r = plane::radius(dx, dy);
        turn(q, (float)(r * (long double)1e-5), m.x, m.y, dx, dy, r);  // double rounds some r differently
    });
}
inline void pass9(TrivecQueue& s, const FloorInputs& in) {
    forward(s, [m = in.mouse](Trivec& q) { plane::interpolate(q, m, 0.001f); });
}
inline void pass10(TrivecQueue& s, const FloorInputs& in) {
    forward(s, [a = in.attractor](Trivec& q) {
        long double dx = q.x - (long double)a.x, dy = q.y - (long double)a.y;
        float r = plane::radius(dx, dy);
        if (r < 100.0f) turn(q, 0.01f, a.x, a.y, dx, dy, r);
    });
}
inline void pass11(TrivecQueue& s, const FloorInputs& in) {
    forward(s, [a = in.attractor](Trivec& q) {
        if (plane::distance(a, q) < 100.0f) {
            float r = draw(0.0f, 1.0f);
            q.x = q.x + r;
            q.y = q.y + r;
        }
    });
}
inline void pass12(TrivecQueue& s, const FloorInputs& in) {
    forward(s, [a = in.attractor, m = in.mouse](Trivec& q) {
        if (plane::distance(a, q) < 100.0f) plane::interpolate(q, m, 0.01f);
    });
}
inline void pass13(TrivecQueue& s, const FloorInputs&) {
    forwardWithPredecessor(s, [](Trivec& q, const Trivec& p) { plane::pushAway(q, p, pushFactor); });
}
inline void pass14(TrivecQueue& s, const FloorInputs& in) {
    forwardWithPredecessor(s, [c = in.centre](Trivec& q, const Trivec& p) {
        plane::pushAway(q, p, pushFactor);
        rotate(q, 0.001f, c.x, c.y);
    });
}
inline void pass15(TrivecQueue& s, const FloorInputs&) {
    backwardWithSuccessor(s, [](Trivec& q, Trivec n) { plane::interpolate(q, n, 0.1f); });
}
inline void pass16(TrivecQueue& s, const FloorInputs& in) {
    backwardWithSuccessor(s, [m = in.mouse](Trivec& q, Trivec n) {
        plane::interpolate(q, n, 0.05f);
        long double dx = q.x - (long double)m.x, dy = q.y - (long double)m.y;
        float r = plane::radius(dx, dy);
        if (r < 100.0f) turn(q, 0.01f, m.x, m.y, dx, dy, r);
    });
}
inline void pass17(TrivecQueue& s, const FloorInputs& in) {
    backwardWithSuccessor(s, [m = in.mouse](Trivec& q, Trivec n) {
        plane::interpolate(q, n, 0.05f);
        if (plane::distance(m, q) < 100.0f) plane::interpolate(q, m, 0.01f);
    });
}
inline void pass18(TrivecQueue& s, const FloorInputs&) {
    backwardWithSuccessor(s, [](Trivec& q, Trivec n) { rotate(q, 0.001f, n.x, n.y); });
}
inline void pass19(TrivecQueue& s, const FloorInputs&) {
    backwardWithSuccessor(s, [](Trivec& q, Trivec n) {
        rotate(q, 0.01f, n.x, n.y);
        plane::interpolate(q, n, 0.05f);
    });
}
inline void pass20(TrivecQueue& s, const FloorInputs& in) {
    double c = in.windowWidth / 2;
    backward(s, [c, centre = in.centre](Trivec& q) {
        if (q.x > c) q.x = q.x - 0.5f;
        else if (q.x < c) q.x = q.x + 0.5f;
        rotate(q, 0.005f, centre.x, centre.y);
    });
}

}  // namespace floors

// Indexed by mode, 1 to 20.
inline const FloorPass floorPasses[21] = {
    nullptr,          floors::pass1,  floors::pass2,  floors::pass3,  floors::pass4,
    floors::pass5,    floors::pass6,  floors::pass7,  floors::pass8,  floors::pass9,
    floors::pass10,   floors::pass11, floors::pass12, floors::pass13, floors::pass14,
    floors::pass15,   floors::pass16, floors::pass17, floors::pass18, floors::pass19,
    floors::pass20,
};
