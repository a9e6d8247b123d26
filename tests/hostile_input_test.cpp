// Hostile input: long random sequences of what a mouse, a keyboard and a
// window manager can send, on the headless window, with the sketch's input
// invariants checked after every event. SKETCH_FUZZ_SEED replays a sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "ofRandom.h"
#include "testApp.h"

namespace {

const unsigned kFixedSeed = 20240611u;
const int kEvents = 30000;
// A long hold appends a point per update and every update walks the whole
// stroke; above this the sequence restarts, so updates stay cheap.
const std::size_t kStrokeCap = 2500;
const int kTrailLength = 20;
// Below this every float the hit test forms from a pixel value is exact, so
// the whole-pixel rule predicts the press; above it the precision is open.
const long long kExactPixels = 1LL << 24;
// GLUT's special keys: F1 to F12, the arrows and the page and edit keys,
// and freeglut's modifier and keypad keys.
const int kSpecialKeys[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  100, 101, 102,
                            103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117};
const int kEscape = 27;  // ends the process: tested elsewhere

// What the input rules speak about, taken before and after each event.
struct Snapshot {
    std::size_t stroke = 0, trail = 0;
    bool isDrawing = false, cursorShown = false;
    int mode = 0, frameCount = 0, fadeStartFrame = 0, mouseX = 0, mouseY = 0;
};

Snapshot snapshot(const testApp& app) {
    Snapshot s;
    s.stroke = app.stroke.size();
    s.trail = app.mouseTrail.size();
    s.isDrawing = app.isDrawing;
    s.cursorShown = app.cursorShown;
    s.mode = app.mode;
    s.frameCount = app.frameCount;
    s.fadeStartFrame = app.fadeStartFrame;
    s.mouseX = app.mouseX;
    s.mouseY = app.mouseY;
    return s;
}

bool samePoint(const Trivec& p, float x, float y) { return p.x == x && p.y == y && p.z == 0.0f; }

class Sequence {
public:
    Sequence(ofAppHeadlessWindow& window, unsigned seed) : window_(window), gen_(seed), seed_(seed) {}

    // Drives a fresh sketch through events; "" or the first broken rule.
    std::string run(int events) {
        openWindow(&window_, 1024, 768, 0);
        app_ = new testApp;
        runApp(app_);
        seen_.assign(1, sent_);  // runApp's update saw the origin
        seedRandom(seed_);  // the sketch's own draws replay with the seed too
        for (index_ = 0; index_ < events && error_.empty(); ++index_) {
            if (app_->stroke.size() > kStrokeCap) {
                key(' ');
                continue;
            }
            if (index_ % (events / 40) == 0) {  // every mode, twice over, beside the restarts' draws
                setMode(index_ / (events / 40) % 20 + 1);
                continue;
            }
            randomEvent();
        }
        std::fprintf(stderr, "hostile input: %d events, %d drags appended, %d still-mouse appends, %d restarts "
                     "(%d by the button), longest stroke %zu\n", index_, drags_, stillAppends_, restarts_,
                     buttonPresses_, longest_);
        closeApp();
        return error_;
    }

private:
    int uniform(long long low, long long high) {
        return (int)std::uniform_int_distribution<long long>(low, high)(gen_);
    }

    // Anywhere an int can say: inside, on and beside the edges, near the
    // button, negative, far outside, the extremes.
    int coordinate(int extent, bool nearButtonAtEnd) {
        long long e = extent;
        switch (uniform(0, 9)) {
        case 6: return clampToInt((uniform(0, 1) ? 0 : e) + uniform(-1, 1));
        case 7: return nearButtonAtEnd ? clampToInt(e - uniform(0, 70)) : uniform(0, 70);
        case 8: return uniform(0, 1) ? -uniform(1, 100000) : clampToInt(e + uniform(1, 1000000));
        case 9: {
            const int extremes[] = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
            return uniform(0, 1) ? extremes[uniform(0, 3)] : uniform(INT_MIN, INT_MAX);
        }
        default: return uniform(0, e > 0 ? e - 1 : 0);
        }
    }
    static int clampToInt(long long v) { return (int)std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)); }

    void randomEvent() {
        int kind = uniform(0, 99);
        if (kind < 10) move(coordinate(windowWidth(), false), coordinate(windowHeight(), true));
        else if (kind < 17) press(coordinate(windowWidth(), false), coordinate(windowHeight(), true), uniform(0, 7));
        else if (kind < 24) release(coordinate(windowWidth(), false), coordinate(windowHeight(), true), uniform(0, 7));
        else if (kind < 48) drag(coordinate(windowWidth(), false), coordinate(windowHeight(), true));
        else if (kind < 49) dragBurst();
        else if (kind < 72) update();
        else if (kind < 80) display();
        else if (kind < 88) key(anyKey());
        else if (kind < 90) keyUp(anyKey());
        else if (kind < 93) special(uniform(0, 1) ? kSpecialKeys[uniform(0, 29)] : uniform(0, 255), true);
        else if (kind < 94) special(kSpecialKeys[uniform(0, 29)], false);
        else if (kind < 95) resize();
        else if (kind < 96 && uniform(0, 3) == 0) restartDirectly();
        else hold();
    }

    int anyKey() {
        int k = uniform(0, 9) == 0 ? (uniform(0, 1) ? ' ' : 'm') : uniform(0, 255);
        return k == kEscape ? 'M' : k;
    }

    // Mouse events reach the sketch only after the first display turn.
    void move(int x, int y) {
        Snapshot expect = begin("move", x, y);
        window_.mouseMoved(x, y);
        passMouse(expect, x, y);
        check(expect);
    }

    // In whole pixels a press restarts when x <= 59 and y >= H - 59. From
    // 2^24 on the hit test's precision is open: the press must then have had
    // one outcome or the other, whole. A restart draws one value, so the
    // generator's state tells a restart from a press that drew nothing.
    void press(int x, int y, int button) {
        Snapshot expect = begin("press", x, y, button);
        const int height = windowHeight();
        const unsigned generatorBefore = ofRandomDetail::state;
        window_.mousePressed(x, y, button);
        if (passMouse(expect, x, y)) {
            const bool drewMode = ofRandomDetail::state != generatorBefore;
            const bool restarted = drewMode && app_->stroke.empty() && app_->fadeStartFrame == app_->frameCount &&
                                   app_->isDrawing == expect.isDrawing;
            const bool drawing = !drewMode && app_->isDrawing && app_->stroke.size() == expect.stroke &&
                                 app_->fadeStartFrame == expect.fadeStartFrame;
            const bool pixelSized = std::llabs((long long)x) < kExactPixels &&
                                    std::llabs((long long)y) < kExactPixels && height < kExactPixels;
            if (pixelSized) {
                const bool hit = x <= 59 && y >= height - 59;
                const std::string where = " (height " + std::to_string(height) + ")";
                if (hit && !restarted) fail("a press on the button" + where + " did not restart");
                if (!hit && !drawing) fail("a press off the button" + where + " did not start drawing");
            } else if (restarted == drawing) {
                fail("a press neither restarted nor started drawing");
            }
            if (restarted) {
                expect.stroke = 0;
                expect.mode = -1;
                expect.fadeStartFrame = expect.frameCount;
                ++buttonPresses_;
            } else {
                expect.isDrawing = true;
            }
        }
        check(expect);
    }

    void release(int x, int y, int button) {
        Snapshot expect = begin("release", x, y, button);
        window_.mouseReleased(x, y, button);
        if (passMouse(expect, x, y)) expect.isDrawing = false;
        check(expect);
    }

    void drag(int x, int y) {
        Snapshot expect = begin("drag", x, y);
        window_.mouseDragged(x, y);
        if (passMouse(expect, x, y)) {
            expect.stroke += 1;
            ++drags_;
            if (!app_->stroke.empty() && !samePoint(app_->stroke.back(), (float)x, (float)y))
                fail("the drag's point is not (mouseX, mouseY, 0) at the back");
        }
        check(expect);
    }

    // Appends exactly when drawing and every update the trail remembers saw
    // one position: the one the sequence last sent, as the trail stores it.
    void update() {
        Snapshot expect = begin("update");
        const bool still =
            std::all_of(seen_.begin(), seen_.end(), [this](const Position& p) { return p == seen_.front(); });
        const bool append = expect.isDrawing && still;
        window_.idle();
        seen_.push_back(sent_);
        if (seen_.size() > (std::size_t)kTrailLength) seen_.pop_front();
        expect.stroke += append ? 1 : 0;
        stillAppends_ += append ? 1 : 0;
        expect.trail = seen_.size();
        if (!trailIsSeen()) fail("the trail is not the positions the last updates saw");
        check(expect);
    }

    void display() {
        Snapshot expect = begin("display");
        window_.display();
        firstDisplayDone_ = true;
        expect.frameCount += 1;
        check(expect);
    }

    void key(int k) {
        Snapshot expect = begin("key", k);
        window_.keyPressed((unsigned char)k);
        if (k == ' ') {
            expect.stroke = 0;
            expect.mode = -1;
        }
        if (k == 'm') expect.cursorShown = !expect.cursorShown;
        check(expect);
        if (app_->cursorShown != window_.pointerVisible) fail("the pointer's visibility does not follow m");
    }

    void keyUp(int k) {
        Snapshot expect = begin("key up", k);
        window_.keyReleased((unsigned char)k);
        check(expect);
    }

    void special(int glutKey, bool down) {
        Snapshot expect = begin(down ? "special key" : "special key up", glutKey);
        if (down) window_.specialKeyPressed(glutKey);
        else window_.specialKeyReleased(glutKey);
        check(expect);
    }

    void resize() {
        const int tiny[][2] = {{0, 0}, {1, 1}, {59, 59}, {0, 768}, {1024, 0}};
        const int usual[][2] = {{1024, 768}, {1920, 1080}, {800, 600}, {1365, 768}};
        const int huge[][2] = {{1 << 16, 1 << 16}, {1 << 24, 3}, {INT_MAX, INT_MAX}};
        int pick = uniform(0, 9);
        const int* size = pick < 3 ? tiny[uniform(0, 4)] : pick < 8 ? usual[uniform(0, 3)] : huge[uniform(0, 2)];
        Snapshot expect = begin("resize", size[0], size[1]);
        window_.resize(size[0], size[1]);
        check(expect);
    }

    void setMode(int mode) {
        Snapshot expect = begin("set mode", mode);
        app_->mode = mode;
        expect.mode = mode;
        check(expect);
    }

    void restartDirectly() {
        Snapshot expect = begin("restart");
        app_->restart();
        expect.stroke = 0;
        expect.mode = -1;
        check(expect);
    }

    // A press off the button held still over many updates: the still-mouse
    // append grows the stroke once the trail holds one position only.
    void hold() {
        int x = uniform(100, 900), y = uniform(0, 600);
        press(x, y, uniform(0, 7));
        int turns = uniform(21, 60);
        for (int i = 0; i < turns && error_.empty(); ++i) {
            update();
            if (uniform(0, 3) == 0) display();
            if (uniform(0, 7) == 0) drag(x, y);
        }
    }

    // A run of drags along a line, as a quick stroke lays them down.
    void dragBurst() {
        int x = uniform(-50, 2000), y = uniform(-50, 1200), dx = uniform(-8, 8), dy = uniform(-8, 8);
        int count = uniform(1, 200);
        for (int i = 0; i < count && error_.empty(); ++i) {
            drag(x + i * dx, y + i * dy);
            if (uniform(0, 9) == 0) update();
        }
    }

    bool trailIsSeen() const {
        if (app_->mouseTrail.size() != seen_.size()) return false;
        for (std::size_t i = 0; i < seen_.size(); ++i)
            if (!samePoint(app_->mouseTrail[i], seen_[i].first, seen_[i].second)) return false;
        return true;
    }

    Snapshot begin(const char* what, long long a = LLONG_MIN, long long b = LLONG_MIN, long long c = LLONG_MIN) {
        std::ostringstream text;
        text << what;
        for (long long v : {a, b, c})
            if (v != LLONG_MIN) text << " " << v;
        event_ = text.str();
        return snapshot(*app_);
    }

    // Mouse fields follow an event that passes; true when it passed.
    bool passMouse(Snapshot& expect, int x, int y) {
        if (!firstDisplayDone_) return false;
        expect.mouseX = x;
        expect.mouseY = y;
        sent_ = {(float)x, (float)y};
        return true;
    }

    void check(const Snapshot& expect) {
        Snapshot now = snapshot(*app_);
        longest_ = std::max(longest_, now.stroke);
        restarts_ += expect.mode == -1 ? 1 : 0;
        if (now.mode < 1 || now.mode > 20) fail("mode " + std::to_string(now.mode) + " is outside 1 to 20");
        if (now.trail > (std::size_t)kTrailLength) fail("the trail holds " + std::to_string(now.trail) + " points");
        if (expect.mode != -1 && now.mode != expect.mode)
            fail("mode changed from " + std::to_string(expect.mode) + " to " + std::to_string(now.mode));
        if (now.stroke != expect.stroke)
            fail("stroke holds " + std::to_string(now.stroke) + " points, expected " + std::to_string(expect.stroke));
        if (now.trail != expect.trail)
            fail("trail holds " + std::to_string(now.trail) + " points, expected " + std::to_string(expect.trail));
        if (now.isDrawing != expect.isDrawing) fail(std::string("isDrawing is ") + (now.isDrawing ? "true" : "false"));
        if (now.cursorShown != expect.cursorShown) fail("cursorShown changed");
        if (now.fadeStartFrame != expect.fadeStartFrame)
            fail("fadeStartFrame is " + std::to_string(now.fadeStartFrame) + ", expected " +
                 std::to_string(expect.fadeStartFrame));
        if (now.frameCount != expect.frameCount) fail("frameCount changed by " + std::to_string(now.frameCount - expect.frameCount));
        if (now.mouseX != expect.mouseX || now.mouseY != expect.mouseY)
            fail("mouse at " + std::to_string(now.mouseX) + ", " + std::to_string(now.mouseY));
    }

    void fail(const std::string& what) {
        if (!error_.empty()) return;
        error_ = "seed " + std::to_string(seed_) + ", event " + std::to_string(index_) + " (" + event_ + "): " + what;
    }

    ofAppHeadlessWindow& window_;
    std::mt19937 gen_;
    unsigned seed_;
    testApp* app_ = nullptr;
    bool firstDisplayDone_ = false;
    int index_ = 0;
    int drags_ = 0, stillAppends_ = 0, restarts_ = 0, buttonPresses_ = 0;
    // The last position that reached the sketch, and what the last updates
    // (up to the trail's length) saw of it.
    using Position = std::pair<float, float>;
    Position sent_{0.0f, 0.0f};
    std::deque<Position> seen_;
    std::size_t longest_ = 0;
    std::string event_;
    std::string error_;
};

void expectInvariantsHold(unsigned seed) {
    // Printed first, so a sanitizer's abort shows it too.
    std::fprintf(stderr, "hostile input: seed %u (replay with SKETCH_FUZZ_SEED=%u)\n", seed, seed);
    static ofAppHeadlessWindow window;
    std::string broken = Sequence(window, seed).run(kEvents);
    EXPECT_EQ(broken, "") << "replay with SKETCH_FUZZ_SEED=" << seed;
}

TEST(HostileInput, FixedSeedKeepsTheInputRules) { expectInvariantsHold(kFixedSeed); }

TEST(HostileInput, EnvironmentSeedKeepsTheInputRules) {
    const char* seed = std::getenv("SKETCH_FUZZ_SEED");
    if (seed == nullptr || *seed == '\0') GTEST_SKIP() << "SKETCH_FUZZ_SEED is not set";
    expectInvariantsHold((unsigned)std::strtoul(seed, nullptr, 10));
}

}  // namespace
