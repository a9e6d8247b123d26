// Vertical sync off through GLX's swap-control extensions, looked up at run
// time since a driver may offer any one of them or none: the choice and the
// call, apart from GLX itself so that it runs headless.
#include "ofSwapControl.h"

#include <GL/glx.h>

#include <cstring>
#include <type_traits>

static_assert(std::is_same<GLXDrawable, unsigned long>::value, "the header passes drawables as unsigned long");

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

}  // namespace

void disableVerticalSync(const char* extensions, const std::function<GlxFunction(const char* name)>& lookUp,
                         Display* display, unsigned long drawable) {
    // A driver may hand out a function for any name, so the extension
    // string decides, and the lookup only confirms.
    if (offers(extensions, "GLX_EXT_swap_control")) {
        if (auto swapInterval = reinterpret_cast<SwapIntervalEXT>(lookUp("glXSwapIntervalEXT"))) {
            swapInterval(display, drawable, 0);
            return;
        }
    }
    if (offers(extensions, "GLX_MESA_swap_control")) {
        if (auto swapInterval = reinterpret_cast<SwapIntervalMESA>(lookUp("glXSwapIntervalMESA"))) {
            swapInterval(0);
            return;
        }
    }
    // SGI's extension refuses an interval of 0, so it cannot turn vsync off.
}
