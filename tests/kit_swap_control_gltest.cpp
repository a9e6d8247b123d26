// The GLX side of turning vsync off, on the kit's real window. Mesa's
// software driver under Xvfb names no swap-control extension, so the test
// stands between the kit and GLX: it adds GLX_EXT_swap_control to the
// driver's list and records what the kit then sets.
#include <gtest/gtest.h>
// After gtest, whose own names Xlib's macros (None, Bool) would replace.
#include <GL/glx.h>
#include <dlfcn.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "ofSwapControl.h"
#include "realWindow.h"
#include "xPointer.h"

namespace {

struct SwapCall {
    Display* display;
    GLXDrawable drawable;
    int interval;
    bool operator==(const SwapCall& o) const {
        return display == o.display && drawable == o.drawable && interval == o.interval;
    }
};

std::ostream& operator<<(std::ostream& out, const SwapCall& c) {
    return out << "glXSwapIntervalEXT(" << static_cast<const void*>(c.display) << ", 0x" << std::hex << c.drawable
               << std::dec << ", " << c.interval << ")";
}

// While set, the driver offers GLX_EXT_swap_control and its function is the
// recorder below.
bool offering = false;
std::vector<SwapCall> swapCalls;
int extensionQueries = 0;

void recordSwapIntervalEXT(Display* display, GLXDrawable drawable, int interval) {
    swapCalls.push_back(SwapCall{display, drawable, interval});
}

template <class Function>
Function realGlx(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The kit's calls of these two land here before libGL's; freeglut's too, so
// anything not about swap control is passed on unchanged.
extern "C" const char* glXQueryExtensionsString(Display* display, int screen) {
    static const auto real = realGlx<const char* (*)(Display*, int)>("glXQueryExtensionsString");
    const char* own = real(display, screen);
    if (!offering) return own;
    ++extensionQueries;
    static std::string extended;
    extended = std::string(own ? own : "") + " GLX_EXT_swap_control";
    return extended.c_str();
}

extern "C" __GLXextFuncPtr glXGetProcAddress(const GLubyte* name) {
    static const auto real = realGlx<__GLXextFuncPtr (*)(const GLubyte*)>("glXGetProcAddress");
    if (offering && std::strcmp(reinterpret_cast<const char*>(name), "glXSwapIntervalEXT") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(recordSwapIntervalEXT);
    return real(name);
}

namespace {

// The swap-interval calls made while the kit's window opened, with the
// driver offering the extension; GLUT's window opens once per process.
const std::vector<SwapCall>& callsWhileOpening() {
    static const std::vector<SwapCall> calls = [] {
        offering = true;
        swapCalls.clear();
        openRealWindow();
        offering = false;
        return swapCalls;
    }();
    return calls;
}

TEST(SwapControl, OpeningTheWindowSetsIntervalZeroOnItsDrawable) {
    const std::vector<SwapCall>& calls = callsWhileOpening();
    Display* display = glXGetCurrentDisplay();
    ASSERT_NE(display, nullptr);
    ASSERT_NE(currentGlWindow(), 0u);
    EXPECT_EQ(calls, (std::vector<SwapCall>{{display, currentGlWindow(), 0}}));
}

// Puts the context back however the test ends: GLUT draws with it.
struct Recurrent {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    GLXContext context = glXGetCurrentContext();
    ~Recurrent() { glXMakeCurrent(display, drawable, context); }
};

TEST(SwapControl, WithoutACurrentContextNothingIsAskedOrSet) {
    callsWhileOpening();
    Recurrent saved;
    ASSERT_NE(saved.context, nullptr);
    ASSERT_TRUE(glXMakeCurrent(saved.display, None, nullptr));
    ASSERT_EQ(glXGetCurrentDisplay(), nullptr);

    offering = true;
    swapCalls.clear();
    extensionQueries = 0;
    disableVerticalSync();
    offering = false;
    EXPECT_EQ(extensionQueries, 0);
    EXPECT_EQ(swapCalls, std::vector<SwapCall>{});
    EXPECT_EQ(glXGetCurrentContext(), nullptr);
}

}  // namespace
