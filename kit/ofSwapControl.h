// Vertical sync for the current GL context: the kit draws as fast as it can.
// The choice of extension is apart from GLX itself, so it runs headless.
#pragma once

#include <functional>

typedef struct _XDisplay Display;  // Xlib's, without pulling in its macros

// Turns vsync off through the first swap-control extension the driver
// offers; does nothing where it offers none.
void disableVerticalSync();

// A GLX function as glXGetProcAddress hands it out, null where there is none.
using GlxFunction = void (*)();
// glXSwapIntervalEXT and glXSwapIntervalMESA as GLX declares them; the
// drawable is a GLXDrawable.
using SwapIntervalEXT = void (*)(Display* display, unsigned long drawable, int interval);
using SwapIntervalMESA = int (*)(unsigned interval);

// Calls glXSwapIntervalEXT(display, drawable, 0) where extensions (a
// space-separated list, or null) names GLX_EXT_swap_control and lookUp finds
// the function, else glXSwapIntervalMESA(0) where the same holds for
// GLX_MESA_swap_control, else nothing. Looks up only functions whose
// extension is named.
void disableVerticalSync(const char* extensions, const std::function<GlxFunction(const char* name)>& lookUp,
                         Display* display, unsigned long drawable);
