// The twenty motion modes as walk plus per-point rule, their dispatch and the
// screen centre they share with the update step.
// Constants carry their precision: 0.001f is the float, 0.001 the double.
#include "motionModes.h"

#include "TrivecPlane.h"
#include "ofAppRunner.h"
#include "ofRandom.h"
#include "strokeWalks.h"

namespace {

// A point is near the mouse or the attractor when strictly closer than this.
constexpr float nearRadius = 100.0f;

// Strictly closer than nearRadius, the distance formed as distance forms it.
inline bool isNear(Trivec q, Trivec centre) { return plane::distance(centre, q) < nearRadius; }

// The push of modes 13 and 14: by the double 0.001, not the float 0.001f.
constexpr double pushFactor = 0.001;

}  // namespace

Trivec screenCentreNow() { return ScreenCentre().now(); }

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
    // The pivot is asked of the window anew for every point.
    ScreenCentre centre;
    walkFrontToBack(stroke, [&centre](Trivec& q) { q.rotateZ(0.001f, centre.now()); });
}

void wobbleAroundCentre(TrivecQueue& stroke, Trivec screenCentre) {
    walkFrontToBack(stroke, [screenCentre](Trivec& q) {
        // A float draw plus the double 0.001, the sum rounded once to float.
        const float angle = (float)((long double)randomRange(-0.01f, 0.01f) + 0.001);
        q.rotateZ(angle, screenCentre);
    });
}

void shrinkToCentre(TrivecQueue& stroke, Trivec screenCentre) {
    walkFrontToBack(stroke, [screenCentre](Trivec& q) { plane::interpolate(q, screenCentre, 0.001f); });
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
    walkFrontToBack(stroke, [mousePoint](Trivec& q) { plane::interpolate(q, mousePoint, 0.001f); });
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
        if (isNear(q, attractor)) plane::interpolate(q, mousePoint, 0.01f);
    });
}

void spread(TrivecQueue& stroke) {
    walkFrontToBackWithPredecessor(stroke, [](Trivec& q, const Trivec& p) { plane::pushAway(q, p, pushFactor); });
}

void spreadAndSpin(TrivecQueue& stroke, Trivec screenCentre) {
    walkFrontToBackWithPredecessor(stroke, [screenCentre](Trivec& q, const Trivec& p) {
        plane::pushAway(q, p, pushFactor);
        q.rotateZ(0.001f, screenCentre);
    });
}

void gather(TrivecQueue& stroke) {
    walkBackToFrontWithSuccessor(stroke, [](Trivec& q, Trivec s) { plane::interpolate(q, s, 0.1f); });
}

void gatherAndSwirl(TrivecQueue& stroke, Trivec mousePoint) {
    walkBackToFrontWithSuccessor(stroke, [mousePoint](Trivec& q, Trivec s) {
        plane::interpolate(q, s, 0.05f);
        // Measured from the moved position.
        if (isNear(q, mousePoint)) q.rotateZ(0.01f, mousePoint);
    });
}

void gatherAndFollow(TrivecQueue& stroke, Trivec mousePoint) {
    walkBackToFrontWithSuccessor(stroke, [mousePoint](Trivec& q, Trivec s) {
        plane::interpolate(q, s, 0.05f);
        // Measured from the moved position.
        if (isNear(q, mousePoint)) plane::interpolate(q, mousePoint, 0.01f);
    });
}

void coil(TrivecQueue& stroke) {
    walkBackToFrontWithSuccessor(stroke, [](Trivec& q, Trivec s) { q.rotateZ(0.001f, s); });
}

void coilAndGather(TrivecQueue& stroke) {
    walkBackToFrontWithSuccessor(stroke, [](Trivec& q, Trivec s) {
        q.rotateZ(0.01f, s);
        plane::interpolate(q, s, 0.05f);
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
