// The scripted generator, the shared headless window and the headless
// sketch's set-up and clean-up.
#include "headlessSketch.h"

#include <utility>

#include "ofCursor.h"
#include "ofRandom.h"

ScriptedRandom::ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {
    setRandomSource([this] {
        const int k = draws_ < (int)values_.size() ? values_[draws_] : 0;
        ++draws_;
        return k;
    });
}

ScriptedRandom::~ScriptedRandom() { setRandomSource({}); }

ofAppHeadlessWindow& openHeadless(int width, int height) {
    // One window for the whole process, so the kit never holds a stale one.
    static ofAppHeadlessWindow window;
    openWindow(&window, width, height, 0);
    window.queryLog.clear();
    window.recordQueries = true;
    return window;
}

CounterRestorer::CounterRestorer() : start(cursorCounter()) {}

CounterRestorer::~CounterRestorer() {
    while (cursorCounter() < start) showCursor(true);
    while (cursorCounter() > start) showCursor(false);
}

HeadlessSketch::HeadlessSketch(int screenWidth, int screenHeight) : window(screenWidth, screenHeight) {}

HeadlessSketch::~HeadlessSketch() {
    setRandomSource({});
    closeApp();
}

void HeadlessSketch::open() { openWindow(&window, 1024, 768, 0); }
