// Vertical sync off through GLX's swap-control extensions, looked up at run
// time since a driver may offer any one of them or none.
#include "ofSwapControl.h"

#include <GL/glx.h>

#include <cstring>

namespace {

bool offers(const char* extensions, const char* name) {
    if (!extensions) return false;
    size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        bool starts = at == extensions || at[-1] == ' ';
        bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

template <typename Function>
Function lookUp(const char* name) {
    return reinterpret_cast<Function>(glXGetProcAddress(reinterpret_cast<const GLubyte*>(name)));
}

}  // namespace

void disableVerticalSync() {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));

    if (offers(extensions, "GLX_EXT_swap_control")) {
        using SwapIntervalEXT = void (*)(Display*, GLXDrawable, int);
        if (auto swapInterval = lookUp<SwapIntervalEXT>("glXSwapIntervalEXT")) {
            swapInterval(display, drawable, 0);
            return;
        }
    }
    if (offers(extensions, "GLX_MESA_swap_control")) {
        using SwapIntervalMESA = int (*)(unsigned);
        if (auto swapInterval = lookUp<SwapIntervalMESA>("glXSwapIntervalMESA")) {
            swapInterval(0);
            return;
        }
    }
    // SGI's extension refuses an interval of 0, so it cannot turn vsync off.
}
