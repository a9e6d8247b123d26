// The twenty motion modes as walk plus per-point rule, and their dispatch.
// Constants carry their precision: 0.001f is the float, 0.001 the double.
#include "motionModes.h"

#include <cmath>

#include "ofAppRunner.h"
#include "ofRandom.h"
#include "strokeWalks.h"

namespace {

// A point is near the mouse or the attractor when strictly closer than this.
constexpr float nearRadius = 100.0f;

// The sketch's points, pivots and targets all lie in the plane z = +0: the
// stroke is built as (x, y, 0) and a rotation gives z + c.z = +0. There the
// z step of interpolate, +0 + (+0 - +0) * t, and the z term of distance, +0
// added to the sum of squares, change no bit, so the moves and radius tests
// below leave them out: in the cheapest modes they were half of the work.

// q + (target - q) * t in x and y, each step rounded to float, as
// interpolate computes it.
inline void moveToward(Trivec& q, Trivec target, float t) {
    q.x = q.x + (target.x - q.x) * t;
    q.y = q.y + (target.y - q.y) * t;
}

// distance(q, centre) < nearRadius, the distance formed as distance forms it.
inline bool isNear(Trivec q, Trivec centre) {
    const long double dx = q.x - (long double)centre.x;
    const long double dy = q.y - (long double)centre.y;
    return (float)std::sqrt(dx * dx + dy * dy) < nearRadius;
}

// Moves q away from p by a thousandth of their offset. The factor is the
// double 0.001; difference, product and sum stay extended and are rounded
// once per coordinate, and the y step reads only y.
inline void pushAway(Trivec& q, const Trivec& p) {
    constexpr double pushFactor = 0.001;
    q.x = (float)(q.x - ((long double)p.x - q.x) * pushFactor);
    q.y = (float)(q.y - ((long double)p.y - q.y) * pushFactor);
}

}  // namespace

void runMode(int mode, TrivecQueue& stroke, const ModeInputs& in) {
    using namespace motion;
    switch (mode) {
    case 1: jitter(stroke); break;
    case 2: rise(stroke); break;
    case 3: swapAxes(stroke); break;
    case 4: spinAroundCentre(stroke); break;
    case 5: wobbleAroundCentre(stroke, in.screenCentre); break;
    case 6: shrinkToCentre(stroke, in.screenCentre); break;
    case 7: spinAroundCorner(stroke); break;
    case 8: swirlAroundMouse(stroke, in.mousePoint); break;
    case 9: pullToMouse(stroke, in.mousePoint); break;
    case 10: spinNearAttractor(stroke, in.attractor); break;
    case 11: driftNearAttractor(stroke, in.attractor); break;
    case 12: pullNearAttractor(stroke, in.attractor, in.mousePoint); break;
    case 13: spread(stroke); break;
    case 14: spreadAndSpin(stroke, in.screenCentre); break;
    case 15: gather(stroke); break;
    case 16: gatherAndSwirl(stroke, in.mousePoint); break;
    case 17: gatherAndFollow(stroke, in.mousePoint); break;
    case 18: coil(stroke); break;
    case 19: coilAndGather(stroke); break;
    case 20: squeezeAndSpin(stroke, in.screenCentre); break;
    default: break;  // no mode of that number: the stroke stays as it is
    }
}

namespace motion {

void jitter(TrivecQueue& stroke) {
    walkFrontToBack(stroke, [](Trivec& q) {
        q.x += randomRange(-0.5f, 0.5f);  // stored before y's value is drawn
        q.y += randomRange(-0.5f, 0.5f);
    });
}

void rise(TrivecQueue& stroke) {
    walkFrontToBack(stroke, [](Trivec& q) {
        // The double 0.1: the float 0.1f would rise by a different amount.
        // The difference is formed in double, which for every float y rounds
        // to the same float as the extended one (checked over all 2^32).
        constexpr double step = 0.1;
        q.y = (float)(q.y - step);
    });
}

void swapAxes(TrivecQueue& stroke) {
    walkFrontToBack(stroke, [](Trivec& q) {
        const float oldX = q.x;
        q.x = q.y - 1.0f;
        q.y = oldX;
    });
}

void spinAroundCentre(TrivecQueue& stroke) {
    walkFrontToBack(stroke, [](Trivec& q) {
        // The pivot is asked of the window anew for every point, height first.
        const int height = windowHeight();
        const int width = windowWidth();
        q.rotateZ(0.001f, Trivec((float)(width / 2), (float)(height / 2)));
    });
}

void wobbleAroundCentre(TrivecQueue& stroke, Trivec screenCentre) {
    walkFrontToBack(stroke, [screenCentre](Trivec& q) {
        // A float draw plus the double 0.001, the sum rounded once to float.
        const float angle = (float)((long double)randomRange(-0.01f, 0.01f) + 0.001);
        q.rotateZ(angle, screenCentre);
    });
}

void shrinkToCentre(TrivecQueue& stroke, Trivec screenCentre) {
    walkFrontToBack(stroke, [screenCentre](Trivec& q) { moveToward(q, screenCentre, 0.001f); });
}

void spinAroundCorner(TrivecQueue& stroke) {
    walkFrontToBack(stroke, [](Trivec& q) { q.rotateZ(0.01f, Trivec(0.0f, 0.0f)); });
}

void swirlAroundMouse(TrivecQueue& stroke, Trivec mousePoint) {
    walkFrontToBack(stroke, [mousePoint](Trivec& q) {
        // The float distance times the double 1e-5, rounded once to float.
        const float angle = (float)((long double)mousePoint.distance(q) * 1e-5);
        q.rotateZ(angle, mousePoint);
    });
}

void pullToMouse(TrivecQueue& stroke, Trivec mousePoint) {
    walkFrontToBack(stroke, [mousePoint](Trivec& q) { moveToward(q, mousePoint, 0.001f); });
}

void spinNearAttractor(TrivecQueue& stroke, Trivec attractor) {
    walkFrontToBack(stroke, [attractor](Trivec& q) {
        if (isNear(q, attractor)) q.rotateZ(0.01f, attractor);
    });
}

void driftNearAttractor(TrivecQueue& stroke, Trivec attractor) {
    walkFrontToBack(stroke, [attractor](Trivec& q) {
        if (!isNear(q, attractor)) return;  // far points take no draw
        const float r = randomRange(0.0f, 1.0f);  // one draw for both axes
        q.x += r;
        q.y += r;
    });
}

void pullNearAttractor(TrivecQueue& stroke, Trivec attractor, Trivec mousePoint) {
    walkFrontToBack(stroke, [attractor, mousePoint](Trivec& q) {
        // Tested against the attractor, moved toward the mouse.
        if (isNear(q, attractor)) moveToward(q, mousePoint, 0.01f);
    });
}

void spread(TrivecQueue& stroke) {
    walkFrontToBackWithPredecessor(stroke, [](Trivec& q, const Trivec& p) { pushAway(q, p); });
}

void spreadAndSpin(TrivecQueue& stroke, Trivec screenCentre) {
    walkFrontToBackWithPredecessor(stroke, [screenCentre](Trivec& q, const Trivec& p) {
        pushAway(q, p);
        q.rotateZ(0.001f, screenCentre);
    });
}

void gather(TrivecQueue& stroke) {
    walkBackToFrontWithSuccessor(stroke, [](Trivec& q, Trivec s) { moveToward(q, s, 0.1f); });
}

void gatherAndSwirl(TrivecQueue& stroke, Trivec mousePoint) {
    walkBackToFrontWithSuccessor(stroke, [mousePoint](Trivec& q, Trivec s) {
        moveToward(q, s, 0.05f);
        // Measured from the moved position.
        if (isNear(q, mousePoint)) q.rotateZ(0.01f, mousePoint);
    });
}

void gatherAndFollow(TrivecQueue& stroke, Trivec mousePoint) {
    walkBackToFrontWithSuccessor(stroke, [mousePoint](Trivec& q, Trivec s) {
        moveToward(q, s, 0.05f);
        // Measured from the moved position.
        if (isNear(q, mousePoint)) moveToward(q, mousePoint, 0.01f);
    });
}

void coil(TrivecQueue& stroke) {
    walkBackToFrontWithSuccessor(stroke, [](Trivec& q, Trivec s) { q.rotateZ(0.001f, s); });
}

void coilAndGather(TrivecQueue& stroke) {
    walkBackToFrontWithSuccessor(stroke, [](Trivec& q, Trivec s) {
        q.rotateZ(0.01f, s);
        moveToward(q, s, 0.05f);
    });
}

void squeezeAndSpin(TrivecQueue& stroke, Trivec screenCentre) {
    walkBackToFront(stroke, [screenCentre](Trivec& q) {
        // Float x against the int half width as doubles, so neither side is
        // rounded; the width is asked again only when the first test fails.
        if (q.x > (double)(windowWidth() / 2)) q.x -= 0.5f;
        else if (q.x < (double)(windowWidth() / 2)) q.x += 0.5f;
        q.rotateZ(0.005f, screenCentre);
    });
}

}  // namespace motion
