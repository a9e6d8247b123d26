// Turning vsync off: which swap-control extension the kit picks from the
// driver's extension string and what it calls, with fake GLX functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ofSwapControl.h"

namespace {

// Every lookup and every call the kit makes, in order.
std::vector<std::string> calls;

Display* const someDisplay = reinterpret_cast<Display*>(0x1000);
const unsigned long someDrawable = 0x2a;

void fakeSwapIntervalEXT(Display* display, unsigned long drawable, int interval) {
    calls.push_back("glXSwapIntervalEXT(" + std::string(display == someDisplay ? "display" : "?") + ", " +
                    (drawable == someDrawable ? "drawable" : "?") + ", " + std::to_string(interval) + ")");
}

int fakeSwapIntervalMESA(unsigned interval) {
    calls.push_back("glXSwapIntervalMESA(" + std::to_string(interval) + ")");
    return 0;
}

// The driver's side: which of the two functions its lookup finds.
enum Finds { both, onlyMESA, onlyEXT, neither };
const char* const findsNames[] = {"both", "only MESA's", "only EXT's", "neither"};

struct Case {
    const char* extensions;
    Finds finds;
    std::vector<std::string> expected;
};

const std::string lookUpEXT = "look up glXSwapIntervalEXT";
const std::string lookUpMESA = "look up glXSwapIntervalMESA";
const std::string callEXT = "glXSwapIntervalEXT(display, drawable, 0)";
const std::string callMESA = "glXSwapIntervalMESA(0)";

const Case cases[] = {
    {"GLX_EXT_swap_control", both, {lookUpEXT, callEXT}},
    {"GLX_MESA_swap_control", both, {lookUpMESA, callMESA}},
    {"GLX_MESA_swap_control GLX_EXT_swap_control", both, {lookUpEXT, callEXT}},
    {"GLX_ARB_create_context GLX_EXT_swap_control GLX_SGI_swap_control ", both, {lookUpEXT, callEXT}},
    // SGI's refuses an interval of 0: never looked up, never called.
    {"GLX_SGI_swap_control", both, {}},
    // Names that only begin or end like a swap-control one.
    {"GLX_EXT_swap_control_tear", both, {}},
    {"GLX_EXT_swap_control_tear GLX_MESA_swap_control", both, {lookUpMESA, callMESA}},
    {"GLX_EXT_swap_control_tear GLX_EXT_swap_control", both, {lookUpEXT, callEXT}},
    {"XGLX_EXT_swap_control GLX_MESA_swap_controls", both, {}},
    {"GLX_EXT_swap_control", onlyMESA, {lookUpEXT}},
    {"GLX_EXT_swap_control GLX_MESA_swap_control", onlyMESA, {lookUpEXT, lookUpMESA, callMESA}},
    {"GLX_MESA_swap_control", onlyEXT, {lookUpMESA}},
    {"GLX_EXT_swap_control GLX_MESA_swap_control", neither, {lookUpEXT, lookUpMESA}},
    {"", both, {}},
    {nullptr, both, {}},
};

TEST(SwapControl, ChoosesTheExtensionFromTheStringAndTurnsVsyncOff) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << (c.extensions ? c.extensions : "(null)") << "\", finds "
                                        << findsNames[c.finds]);
        calls.clear();
        auto lookUp = [&c](const char* name) -> GlxFunction {
            calls.push_back("look up " + std::string(name));
            const std::string wanted = name;
            if (wanted == "glXSwapIntervalEXT" && (c.finds == both || c.finds == onlyEXT))
                return reinterpret_cast<GlxFunction>(fakeSwapIntervalEXT);
            if (wanted == "glXSwapIntervalMESA" && (c.finds == both || c.finds == onlyMESA))
                return reinterpret_cast<GlxFunction>(fakeSwapIntervalMESA);
            return nullptr;
        };
        disableVerticalSync(c.extensions, lookUp, someDisplay, someDrawable);
        EXPECT_EQ(calls, c.expected);
    }
}

}  // namespace
