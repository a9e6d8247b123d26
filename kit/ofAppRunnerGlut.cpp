// The entry point that opens the GLUT window: apart from the rest of the
// runner, so that what runs headless links no window system.
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"

void openWindow(int width, int height, int mode) {
    // One GLUT window per process; a second call takes the same one.
    static ofAppGlutWindow* glutWindow = new ofAppGlutWindow();
    openWindow(glutWindow, width, height, mode);
}
