// testApp's update step: the still-mouse append, this update's points, the
// mode step, the mouse trail and the attractor, in that order.
#include <cmath>
#include <iterator>

#include "motionModes.h"
#include "ofAppRunner.h"
#include "testApp.h"

namespace {

constexpr TrivecQueue::size_type trailLength = 20;

// The attractor's path at frame f, z untouched. H * cos (or sin) is rounded
// to double before the second factor and the half are applied in extended
// precision; the sum is rounded to float. Queries: W, H for x; H, H for y.
void moveAttractor(Trivec& attractor, int f) {
    const int halfWidth = windowWidth() / 2;
    const double xReach = windowHeight() * std::cos(0.001 * f);
    attractor.x = (float)(halfWidth + (long double)xReach * std::cos(0.013 * f));
    const int halfHeight = windowHeight() / 2;
    const double yReach = windowHeight() * std::sin(0.001 * f);
    attractor.y = (float)(halfHeight + (long double)yReach * std::cos(0.02 * f));
}

}  // namespace

void testApp::update() {
    if (isDrawing && mouseIsStill()) stroke.push_back(Trivec((float)mouseX, (float)mouseY));

    const Trivec mousePoint((float)mouseX, (float)mouseY);
    const Trivec screenCentre = screenCentreNow();

    runMode(mode, stroke, ModeInputs{mousePoint, screenCentre, attractor});

    mouseTrail.push_back(mousePoint);
    if (mouseTrail.size() > trailLength) mouseTrail.pop_front();

    moveAttractor(attractor, frameCount);
}

bool testApp::mouseIsStill() {
    if (mouseTrail.empty()) return true;
    const Trivec front = mouseTrail.front();
    float sum = 0.0f;
    for (auto p = std::next(mouseTrail.begin()); p != mouseTrail.end(); ++p) sum += std::fabs(front.distance(*p));
    return sum == 0.0f;  // a NaN sum is unequal: not still
}
