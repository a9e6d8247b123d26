// The built sketch as a user meets it: on an Xvfb server of its own, driven
// by real X input through XTest and looked at through screenshots of its
// window. Set SKETCH_E2E_SHOTS=dir to keep the screenshots as PPM files.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "sketchQuit.h"
#include "sketchScreen.h"
#include "xSession.h"

namespace {

class SketchEndToEnd : public ::testing::Test, protected XSession {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(connect(why)) << why;
        startSketch(SKETCH_BINARY);
    }

    // The button's centre in window pixels.
    int cx() const { return buttonRadius; }
    int cy() const { return height - buttonRadius; }
    bool showsOutline(const Shot& s) const { return ::showsOutline(s, height); }
    bool showsFilledDisc(const Shot& s) const { return ::showsFilledDisc(s, height); }
    int litOutsideButton(const Shot& s) const { return ::litOutsideButton(s, height); }
};

TEST_F(SketchEndToEnd, DrawsRestartsTogglesThePointerAndQuits) {
    // Full screen from the first frame on.
    std::string why;
    ASSERT_TRUE(waitFullScreen(why)) << why;

    // The button as a white outline on black, and the pointer hidden.
    ASSERT_TRUE(waitFrames([this] { return showsOutline(grabButton("outline")); }));
    moveTo(640, 512);
    EXPECT_TRUE(waitFrames([this] { return pointerHidden(); }));

    // A drag leaves a white line on black.
    const int lineY = 300;
    moveTo(200, lineY);
    setButton(1, true);
    dragAcross(200, 700, lineY);
    bool line = waitFrames([&] {
        Shot s = grab(100, lineY - 50, 700, 100, "line");
        int columns = 0;
        for (int x = 150; x < 750; ++x) {
            bool lit = false;
            for (int y = lineY - 50; y < lineY + 50; ++y) {
                if (!s.has(x, y)) continue;
                if (s.grey(x, y) < 0) return false;  // never coloured
                if (std::abs(y - lineY) > 3 && s.lit(x, y)) return false;  // off the line: black
                lit = lit || s.lit(x, y);
            }
            columns += lit;
        }
        return columns >= 200;
    });
    EXPECT_TRUE(line) << "no white line along the drag";
    setButton(1, false);

    // The space bar clears the stroke and the button does not fade: a fade
    // would fill it from that frame for a hundred more.
    tap(XK_space);
    bool faded = false;
    bool cleared = waitFrames([&] {
        faded = faded || showsFilledDisc(grabButton("space-button"));
        return litOutsideButton(grab(100, lineY - 50, 700, 100, "space-cleared")) == 0;
    });
    EXPECT_TRUE(cleared) << "the space bar left the stroke";
    waitFrames([&] { return faded = faded || showsFilledDisc(grabButton("space-button")); }, 30);
    EXPECT_FALSE(faded) << "the button faded after the space bar";
    EXPECT_TRUE(showsOutline(grabButton("space-outline")));

    // A new stroke, then a click on the button: the disc fades in from
    // black and the stroke is gone. The fade lasts 101 frames only.
    moveTo(300, 600);
    setButton(1, true);
    dragAcross(300, 800, 600);
    EXPECT_TRUE(waitFrames([this] { return litOutsideButton(grabWindow("second-stroke")) > 0; }));
    setButton(1, false);
    moveTo(cx(), cy());
    setButton(1, true);
    // Every filled disc seen, in order, until the outline is back.
    std::vector<int> levels;
    waitFrames([&] {
        Shot s = grabButton("click-fade");
        if (showsFilledDisc(s)) levels.push_back(s.grey(cx(), cy()));
        return !levels.empty() && showsOutline(s);
    }, fadeFrames + frameBudget);
    setButton(1, false);
    EXPECT_FALSE(levels.empty()) << "no filled disc after the click";
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end())) << "the disc did not brighten steadily";
    EXPECT_TRUE(waitFrames([this] { return litOutsideButton(grabWindow("click-cleared")) == 0; }))
        << "the click left the stroke";
    EXPECT_TRUE(waitFrames([this] { return showsOutline(grabButton("click-outline")); }));

    // m shows the pointer and hides it again.
    moveTo(640, 512);
    tap(XK_m);
    EXPECT_TRUE(waitFrames([this] { return !pointerHidden(); })) << "m did not show the pointer";
    tap(XK_m);
    EXPECT_TRUE(waitFrames([this] { return pointerHidden(); })) << "m did not hide the pointer";

    // Escape ends the program with status 0.
    expectEscapeQuits(*this, 10.0);
}

}  // namespace
