// Random real X input for the sketch, from a seed that is printed so a run
// can be replayed: moves, drags and holds anywhere, clicks on and off the
// button, space and m; the full repertoire adds every pointer button, every
// key but Escape and drags out to each edge of the screen.
#pragma once

#include <random>
#include <vector>

#include "xSession.h"

// The seed in the environment variable name when it is set, else fallback;
// printed with the variable's name, tagged with who asks.
unsigned inputSeed(const char* who, const char* name, unsigned fallback);
// A seed that differs from run to run.
unsigned freshSeed();

class RandomInput {
public:
    enum Repertoire {
        Basic,      // buttons 1-5; keys space and m only
        Everything  // buttons 1-9, every key but Escape, drags to the screen's edges
    };
    // The session's window must be located (XSession::locate).
    RandomInput(XSession& x, unsigned seed, Repertoire repertoire = Basic);

    // One random action; some take a moment (holds, drags, waits).
    void act();
    // Random actions for this long, then with the full repertoire whatever
    // they left out: a tap of every key not tapped yet, a click of every
    // button not pressed yet and a drag to every edge not reached yet. False
    // as soon as the sketch has ended.
    bool actFor(double seconds);

    void press(unsigned button);
    void release(unsigned button);
    // Every button this input holds, up.
    void releaseAll();

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    double uniformSeconds(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); }
    // Anywhere on the window, its edges included, a tenth of the time on one.
    void randomPlace(int& x, int& y);
    // Off the button and off the edges, so a short drag stays on the window.
    void restingPlace(int& x, int& y);

    // Taps of m so far, whatever action sent them.
    int mPresses() const { return mTaps; }

    std::mt19937 rng;

private:
    void tapKey(size_t index);
    void tapAnyKeys();
    // Edges 0 to 3: left, right, top, bottom.
    void dragToEdge(int edge);
    void completeRepertoire();

    XSession& x;
    Repertoire repertoire;
    unsigned buttons;
    bool held[10] = {};
    bool pressed[10] = {};
    bool reached[4] = {};
    int mTaps = 0;
    unsigned mCode = 0;
    std::vector<unsigned> keys;  // keycodes safe to tap
    std::vector<bool> tapped;    // by index in keys
};
