// The twenty motion modes: each is one of the four stroke walks with a short
// per-point rule, run once per update by runMode.
#pragma once

#include "Trivec.h"
#include "TrivecQueue.h"

// What a mode reads besides the stroke: this update's mouse point and screen
// centre, and the attractor as the previous update left it.
struct ModeInputs {
    Trivec mousePoint;
    Trivec screenCentre;
    Trivec attractor;
};

// Runs mode 1 to 20 over the stroke in place; any other value does nothing.
// The stroke and the inputs lie in z = +0, as the sketch builds them: moves
// and radius tests work in x and y alone.
void runMode(int mode, TrivecQueue& stroke, const ModeInputs& in);

namespace motion {

// Each point by itself (front to back).
void jitter(TrivecQueue& stroke);
void rise(TrivecQueue& stroke);
void swapAxes(TrivecQueue& stroke);
void spinAroundCentre(TrivecQueue& stroke);
void wobbleAroundCentre(TrivecQueue& stroke, Trivec screenCentre);
void shrinkToCentre(TrivecQueue& stroke, Trivec screenCentre);
void spinAroundCorner(TrivecQueue& stroke);

// About the mouse and the attractor (front to back).
void swirlAroundMouse(TrivecQueue& stroke, Trivec mousePoint);
void pullToMouse(TrivecQueue& stroke, Trivec mousePoint);
void spinNearAttractor(TrivecQueue& stroke, Trivec attractor);
void driftNearAttractor(TrivecQueue& stroke, Trivec attractor);
void pullNearAttractor(TrivecQueue& stroke, Trivec attractor, Trivec mousePoint);

// Away from the predecessor (front to back with predecessor).
void spread(TrivecQueue& stroke);
void spreadAndSpin(TrivecQueue& stroke, Trivec screenCentre);

// Toward or about the successor (back to front with successor).
void gather(TrivecQueue& stroke);
void gatherAndSwirl(TrivecQueue& stroke, Trivec mousePoint);
void gatherAndFollow(TrivecQueue& stroke, Trivec mousePoint);
void coil(TrivecQueue& stroke);
void coilAndGather(TrivecQueue& stroke);

// Toward the vertical centre line, spinning (back to front).
void squeezeAndSpin(TrivecQueue& stroke, Trivec screenCentre);

}  // namespace motion
