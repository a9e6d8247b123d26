// A kit application whose callbacks are functions the test sets, for tests
// that need code to run inside setup, update or draw.
#pragma once

#include <functional>

#include "ofBaseApp.h"

struct HookApp : ofBaseApp {
    std::function<void()> onSetup, onUpdate, onDraw;
    std::function<void(int, int)> onResized;
    int draws = 0, updates = 0;

    void setup() override {
        if (onSetup) onSetup();
    }
    void update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void draw() override {
        ++draws;
        if (onDraw) onDraw();
    }
    void windowResized(int width, int height) override {
        if (onResized) onResized(width, height);
    }
};
