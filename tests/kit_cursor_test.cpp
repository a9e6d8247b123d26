// The pointer's display counter: it starts at 0, moves by one per call and
// shows the pointer through the window only when it crosses -1 and 0.
#include <gtest/gtest.h>

#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "ofCursor.h"

namespace {

TEST(KitCursor, CounterStartsAtZeroAndMovesByOne) {
    ofAppHeadlessWindow window;
    openWindow(&window, 1024, 768, 0);
    ASSERT_EQ(cursorCounter(), 0);
    EXPECT_EQ(showCursor(false), -1);
    EXPECT_FALSE(window.pointerVisible);
    EXPECT_EQ(showCursor(false), -2);
    EXPECT_EQ(showCursor(true), -1);
    EXPECT_FALSE(window.pointerVisible);
    EXPECT_EQ(showCursor(true), 0);
    EXPECT_TRUE(window.pointerVisible);
    EXPECT_EQ(showCursor(true), 1);
    EXPECT_EQ(showCursor(false), 0);
    EXPECT_TRUE(window.pointerVisible);
    EXPECT_EQ(cursorCounter(), 0);
}

// Counts the window's show and hide requests.
struct CountingWindow : ofAppHeadlessWindow {
    int changes = 0;
    void setPointerVisible(bool visible) override {
        ++changes;
        ofAppHeadlessWindow::setPointerVisible(visible);
    }
};

TEST(KitCursor, TheWindowHearsOnlyOfChangesOfVisibility) {
    CountingWindow window;
    openWindow(&window, 1024, 768, 0);
    int start = cursorCounter();
    ASSERT_GE(start, 0);
    for (int i = 0; i < start + 3; ++i) showCursor(false);  // down to -3
    EXPECT_EQ(window.changes, 1);
    for (int i = 0; i < 6; ++i) showCursor(true);  // up to 3
    EXPECT_EQ(window.changes, 2);
    EXPECT_TRUE(window.pointerVisible);
    while (cursorCounter() > start) showCursor(false);
}

TEST(KitCursor, AWindowOpenedWhileHiddenStartsHidden) {
    ofAppHeadlessWindow first;
    openWindow(&first, 1024, 768, 0);
    int start = cursorCounter();
    while (cursorCounter() >= 0) showCursor(false);
    ofAppHeadlessWindow second;
    openWindow(&second, 1024, 768, 0);
    EXPECT_FALSE(second.pointerVisible);
    while (cursorCounter() < start) showCursor(true);
}

}  // namespace
