// A kit application whose callbacks are functions the test sets, for tests
// that need code to run inside setup, update, draw or an input callback.
#pragma once

#include <functional>

#include "ofBaseApp.h"

struct HookApp : ofBaseApp {
    std::function<void()> onSetup, onUpdate, onDraw;
    std::function<void(int, int)> onResized, onMoved, onDragged;
    std::function<void(int)> onKeyPressed;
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
    void keyPressed(int key) override {
        if (onKeyPressed) onKeyPressed(key);
    }
    void mouseMoved(int x, int y) override {
        if (onMoved) onMoved(x, y);
    }
    void mouseDragged(int x, int y, int /*button*/) override {
        if (onDragged) onDragged(x, y);
    }
};
