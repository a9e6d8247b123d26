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
    ASSERT_TRUE(waitFor([this] { return findWindow(); }, 10.0)) << "no window appeared";
    ASSERT_TRUE(waitFor([this] {
        locate();
        return width == screenWidth && height == screenHeight;
    }, 10.0)) << "window stayed " << width << "x" << height;

    // The button as a white outline on black, and the pointer hidden.
    ASSERT_TRUE(waitFor([this] { return showsOutline(grabButton("outline")); }, 5.0));
    moveTo(640, 512);
    EXPECT_TRUE(waitFor([this] { return pointerHidden(); }, 2.0));

    // A drag leaves a white line on black.
    const int lineY = 300;
    moveTo(200, lineY);
    setButton(1, true);
    dragAcross(200, 700, lineY);
    bool line = waitFor([&] {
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
    }, 2.0);
    EXPECT_TRUE(line) << "no white line along the drag";
    setButton(1, false);

    // The space bar clears the stroke and the button does not fade.
    tap(XK_space);
    bool faded = false;
    bool cleared = waitFor([&] {
        faded = faded || showsFilledDisc(grabButton("space-button"));
        return litOutsideButton(grab(100, lineY - 50, 700, 100, "space-cleared")) == 0;
    }, 2.0);
    EXPECT_TRUE(cleared) << "the space bar left the stroke";
    for (int i = 0; i < 50; ++i) faded = faded || showsFilledDisc(grabButton("space-button"));
    EXPECT_FALSE(faded) << "the button faded after the space bar";
    EXPECT_TRUE(showsOutline(grabButton("space-outline")));

    // A new stroke, then a click on the button: the disc fades in from
    // black and the stroke is gone. The fade lasts 101 frames only.
    moveTo(300, 600);
    setButton(1, true);
    dragAcross(300, 800, 600);
    EXPECT_TRUE(waitFor([this] { return litOutsideButton(grabWindow("second-stroke")) > 0; }, 1.0));
    setButton(1, false);
    moveTo(cx(), cy());
    setButton(1, true);
    // Every filled disc seen, in order, until the outline is back.
    std::vector<int> levels;
    waitFor([&] {
        Shot s = grabButton("click-fade");
        if (showsFilledDisc(s)) levels.push_back(s.grey(cx(), cy()));
        return !levels.empty() && showsOutline(s);
    }, 2.0);
    setButton(1, false);
    EXPECT_FALSE(levels.empty()) << "no filled disc after the click";
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end())) << "the disc did not brighten steadily";
    EXPECT_TRUE(waitFor([this] { return litOutsideButton(grabWindow("click-cleared")) == 0; }, 2.0))
        << "the click left the stroke";
    EXPECT_TRUE(waitFor([this] { return showsOutline(grabButton("click-outline")); }, 2.0));

    // m shows the pointer and hides it again.
    moveTo(640, 512);
    tap(XK_m);
    EXPECT_TRUE(waitFor([this] { return !pointerHidden(); }, 2.0)) << "m did not show the pointer";
    tap(XK_m);
    EXPECT_TRUE(waitFor([this] { return pointerHidden(); }, 2.0)) << "m did not hide the pointer";

    // Escape ends the program with status 0.
    expectEscapeQuits(*this, 5.0);
}

}  // namespace
