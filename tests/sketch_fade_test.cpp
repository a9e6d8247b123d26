// The restart button's fade and the frame count over long runs: the count
// wraps from INT_MAX to INT_MIN, and the fade holds at any count.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "buttonFade.h"
#include "ofAppHeadlessWindow.h"
#include "ofCursor.h"
#include "ofMain.h"
#include "testApp.h"

namespace {

// The frame count d draws after start, counted round the wrap.
int drawsAfter(int start, int d) { return (int)((unsigned)start + (unsigned)d); }

// The grey of the d-th draw after a press, none outside the 101 draws.
std::optional<int> expectedGrey(int d) {
    if (d < 0 || d > 100) return std::nullopt;
    return d * 255 / 100;
}

TEST(ButtonFade, TheKnownLevelsAndTheOutlineAfterTheFade) {
    const struct { int d, grey; } cases[] = {{0, 0}, {1, 2}, {50, 127}, {99, 252}, {100, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(buttonFadeGrey(42 + c.d, 42), c.grey);
    }
    EXPECT_EQ(buttonFadeGrey(42 + 101, 42), std::nullopt);
    EXPECT_EQ(buttonFadeGrey(0, -1000), std::nullopt) << "the start state";
}

// A press anywhere, just before the wrap included, fades in over the same
// 101 draws; the draws before the press show the outline.
TEST(ButtonFade, EveryPressFadesInOverTheSameDrawsWhereverTheCountIs) {
    for (int start : {-1000, -1, 0, 42, INT_MAX - 100, INT_MAX - 50, INT_MAX - 1, INT_MAX, INT_MIN}) {
        for (int d = -3; d <= 104; ++d) {
            SCOPED_TRACE(testing::Message() << "press at " << start << ", " << d << " draws on");
            EXPECT_EQ(buttonFadeGrey(drawsAfter(start, d), start), expectedGrey(d));
        }
    }
}

// Far from a press the button is an outline, whichever side of the wrap the
// count or the press lies on, and a press that lies ahead of the count too.
TEST(ButtonFade, FarFromAPressTheButtonIsAnOutline) {
    const struct { int frameCount, fadeStartFrame; } cases[] = {
        {INT_MAX, -1000}, {INT_MIN, -1000}, {INT_MIN + 1, -1000}, {INT_MAX, 0},
        {INT_MIN, 0},     {0, INT_MIN},     {INT_MAX, INT_MIN},   {-1000, INT_MAX},
        {42, 43},         {42, 142},        {INT_MIN, INT_MIN + 1}, {-2000, -1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameCount << " after a press at " << c.fadeStartFrame);
        EXPECT_EQ(buttonFadeGrey(c.frameCount, c.fadeStartFrame), std::nullopt);
    }
}

// Each draw counts one frame, through the wrap as anywhere else.
TEST(SketchFrameCount, EachDrawCountsOneFrameRoundTheWrap) {
    const int start = cursorCounter();
    ofAppHeadlessWindow window(1024, 768);
    openWindow(&window, 1024, 768, 0);
    testApp* app = new testApp;
    runApp(app);
    const struct { int before, after; } cases[] = {
        {0, 1}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN + 1}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        app->frameCount = c.before;
        window.display();
        EXPECT_EQ(app->frameCount, c.after);
    }
    closeApp();
    while (cursorCounter() < start) showCursor(true);
}

}  // namespace
