// The twenty motion modes: each is one of the four stroke walks with a short
// per-point rule, run once per update by runMode.
#pragma once

#include "Trivec.h"
#include "TrivecQueue.h"
#include "ofAppRunner.h"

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

// (W/2, H/2, 0) with integer halves, asking the window for its height, then
// its width: the update's screen centre.
Trivec screenCentreNow();

// The same centre for a caller that asks again and again (mode 4, for every
// point): each now() asks the window, height then width, and builds the
// point anew only when the size has changed.
class ScreenCentre {
public:
    // Inline: called per point, where a call would spill the pivot.
    Trivec now() {
        const int height = windowHeight();
        const int width = windowWidth();
        // Built anew only for a new size: the halving and conversions would
        // otherwise lie on the way into every point's rotation.
        if (height != lastHeight || width != lastWidth) {
            lastHeight = height;
            lastWidth = width;
            centre = Trivec((float)(width / 2), (float)(height / 2));
        }
        return centre;
    }

private:
    int lastHeight = -1, lastWidth = -1;
    Trivec centre;
};

// One line per mode: what it does to each point q, and its walk. Modes 4 and
// 20 ask the window for its size per point (4: height then width; 20: width,
// and again when the first test fails) instead of reading ModeInputs, so a
// resize reaches them mid-pass and their query counts grow with the stroke.
// "Near" is strictly closer than 100; angles are radians.
namespace motion {

// 1: x, then y, each plus its own draw in [-0.5, 0.5); front to back.
void jitter(TrivecQueue& stroke);
// 2: y minus the double 0.1; front to back.
void rise(TrivecQueue& stroke);
// 3: (x, y) becomes (y - 1, x); front to back.
void swapAxes(TrivecQueue& stroke);
// 4: turned by 0.001 about the screen centre, asked anew per point; front to back.
void spinAroundCentre(TrivecQueue& stroke);
// 5: turned about the centre by a draw in [-0.01, 0.01) plus the double 0.001; front to back.
void wobbleAroundCentre(TrivecQueue& stroke, Trivec screenCentre);
// 6: moved 0.001 of the way to the centre; front to back.
void shrinkToCentre(TrivecQueue& stroke, Trivec screenCentre);
// 7: turned by 0.01 about (0, 0); front to back.
void spinAroundCorner(TrivecQueue& stroke);

// 8: turned about the mouse by its distance times 1e-5; front to back.
void swirlAroundMouse(TrivecQueue& stroke, Trivec mousePoint);
// 9: moved 0.001 of the way to the mouse; front to back.
void pullToMouse(TrivecQueue& stroke, Trivec mousePoint);
// 10: near the attractor, turned by 0.01 about it; front to back.
void spinNearAttractor(TrivecQueue& stroke, Trivec attractor);
// 11: near the attractor, one draw in [0, 1) added to x and y; front to back.
void driftNearAttractor(TrivecQueue& stroke, Trivec attractor);
// 12: near the attractor, moved 0.01 of the way to the mouse; front to back.
void pullNearAttractor(TrivecQueue& stroke, Trivec attractor, Trivec mousePoint);

// 13: pushed from its predecessor by the double 0.001 of their offset; front to back with predecessor.
void spread(TrivecQueue& stroke);
// 14: pushed as in 13, then turned by 0.001 about the centre; front to back with predecessor.
void spreadAndSpin(TrivecQueue& stroke, Trivec screenCentre);

// 15: moved 0.1 of the way to its successor; back to front with successor.
void gather(TrivecQueue& stroke);
// 16: moved 0.05 toward its successor, then if near the mouse turned 0.01 about it; back to front with successor.
void gatherAndSwirl(TrivecQueue& stroke, Trivec mousePoint);
// 17: moved 0.05 toward its successor, then if near the mouse 0.01 toward it; back to front with successor.
void gatherAndFollow(TrivecQueue& stroke, Trivec mousePoint);
// 18: turned by 0.001 about its successor; back to front with successor.
void coil(TrivecQueue& stroke);
// 19: turned by 0.01 about its successor, then moved 0.05 of the way to it; back to front with successor.
void coilAndGather(TrivecQueue& stroke);

// 20: x moved half a pixel toward windowWidth() / 2, asked per point, then turned 0.005 about the centre; back to front.
void squeezeAndSpin(TrivecQueue& stroke, Trivec screenCentre);

}  // namespace motion
