// The current GL context's GLX side of turning vsync off: its display,
// drawable, extension string and function lookup.
#include <GL/glx.h>

#include "ofSwapControl.h"

void disableVerticalSync() {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    auto lookUp = [](const char* name) { return glXGetProcAddress(reinterpret_cast<const GLubyte*>(name)); };
    disableVerticalSync(extensions, lookUp, display, drawable);
}
