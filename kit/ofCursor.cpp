// The pointer's display counter; the window shows or hides the pointer
// whenever the counter crosses between -1 and 0.
#include "ofCursor.h"

#include "ofAppBaseWindow.h"
#include "ofKitState.h"

namespace {

int counter = 0;

}  // namespace

int showCursor(bool show) {
    bool wasVisible = counter >= 0;
    counter += show ? 1 : -1;
    bool visible = counter >= 0;
    if (visible != wasVisible && ofKitState::window) ofKitState::window->setPointerVisible(visible);
    return counter;
}

int cursorCounter() { return counter; }
