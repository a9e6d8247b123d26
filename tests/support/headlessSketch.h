// Running the kit and the sketch with no display: a scripted generator, the
// process's shared headless window, and a sketch on a headless window of its
// own that is cleaned up however the test ends.
#pragma once

#include <vector>

#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "testApp.h"

// While alive, the kit's generator yields these values in order (0 once they
// run out) and counts every value taken.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> values = {});
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int draws() const { return draws_; }

private:
    std::vector<int> values_;
    int draws_ = 0;
};

// The process's one headless window, opened anew at this size with an empty
// query log that records from now on.
ofAppHeadlessWindow& openHeadless(int width = 1024, int height = 768);

// The pointer's display counter is the process's: this puts it back where
// it found it, so that every test starts from a shown pointer at 0.
struct CounterRestorer {
    int start;
    CounterRestorer();
    ~CounterRestorer();
};

// A sketch on a headless window of its own. When it goes, the application
// is closed, the generator restored and the pointer's counter put back.
class HeadlessSketch {
public:
    // Full screen gives the window screenWidth x screenHeight.
    explicit HeadlessSketch(int screenWidth = 1024, int screenHeight = 768);
    ~HeadlessSketch();
    HeadlessSketch(const HeadlessSketch&) = delete;
    HeadlessSketch& operator=(const HeadlessSketch&) = delete;

    // Makes the window the kit's, 1024 x 768.
    void open();
    // Runs a new App on the opened window: setup and the first update have
    // run, no display turn yet. The kit owns the application.
    template <class App = testApp>
    App* run() {
        App* app = new App;
        runApp(app);
        return app;
    }
    // Both in one.
    template <class App = testApp>
    App* start() {
        open();
        return run<App>();
    }

    ofAppHeadlessWindow window;
    CounterRestorer counterRestorer;  // after the window: it may still show the pointer
};
