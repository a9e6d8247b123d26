// The built sketch driven for about a minute by random real X input (holds
// with the pointer at rest, drags, clicks on and off the button, space, m),
// with checkpoints in between: frames keep coming, a restart clears the
// screen, and the resident memory follows the stroke and no more.
// SKETCH_SOAK_SECONDS sets the length (default 60), SKETCH_SOAK_SEED the
// input sequence (printed, so a failing run can be replayed).
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "randomInput.h"
#include "sketchQuit.h"
#include "sketchScreen.h"
#include "xSession.h"

namespace {

using Clock = std::chrono::steady_clock;

const unsigned defaultSeed = 20240611;
const double defaultSeconds = 60.0;
// The stroke itself costs a little over 12 bytes a point (a deque of
// 12-byte points), but drawing it as one smoothed line strip makes Mesa's
// software pipeline hold a few hundred bytes a point more (about 450 here),
// kept by the allocator for the next frame. The budget covers both; the
// floor only shows that the stroke is what grows.
const long budgetBytesPerPoint = 1024;
const long floorBytesPerPoint = 6;
// Pages, the allocator's own bookkeeping and the X library's event queue
// move the resident size by this much whatever the stroke does.
const long slackBytes = 2 * 1024 * 1024;
// From one checkpoint to a later one the allocator's free space, split
// between Mesa's large buffers and the strokes of the random input, moves
// the resident size by up to about 3 MB (measured). A loss at every frame
// or every restart adds up past this over the run.
const long trendSlackBytes = 6 * 1024 * 1024;
const long floorSlackBytes = 256 * 1024;
// Drag events laid in one burst at every checkpoint, in batches that the
// sketch takes in between frames: a stroke of some megabytes that the
// frame loop still walks and draws in tens of milliseconds.
const int burstPoints = 100000;
const int burstBatch = 2500;  // about half a megabyte of queued X events
const double restSeconds = 1.0;
// The still-mouse append waits until the trail of 20 updates shows one place.
const int trailLength = 20;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

double envNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    return end && *end == '\0' ? value : fallback;
}

// One checkpoint: a hold at rest, a burst of drags, a rest, then a restart.
struct Checkpoint {
    long stillFrames = 0;  // frames during the first rest
    long heldFrames = 0;   // frames while the button was down
    long pointsLow = 0, pointsHigh = 0;
    ProcessMemory before, held, afterRestart;
    double heldSeconds = 0;

    long growthBytes() const { return (held.rssKb - before.rssKb) * 1024; }
};

class Soak : public ::testing::Test, protected XSession {
protected:
    void SetUp() override {
        seed = inputSeed("soak", "SKETCH_SOAK_SEED", defaultSeed);
        soakSeconds = envNumber("SKETCH_SOAK_SECONDS", defaultSeconds);
        std::printf("soak: %.0f s (SKETCH_SOAK_SECONDS)\n", soakSeconds);
        RecordProperty("seed", std::to_string(seed));
        std::string why;
        ASSERT_TRUE(connect(why)) << why;
        input.reset(new RandomInput(*this, seed));
        startSketch(SKETCH_BINARY);
        ASSERT_TRUE(waitFullScreen(why)) << why;
        ASSERT_TRUE(waitFrames([this] { return showsOutline(grabButton("outline"), height); }));
    }

    int uniform(int low, int high) { return input->uniform(low, high); }
    void restingPlace(int& x, int& y) { input->restingPlace(x, y); }
    void press(unsigned button) { input->press(button); }
    void release(unsigned button) { input->release(button); }
    void releaseAll() { input->releaseAll(); }

    void randomAction() { input->act(); }

    // Taps m twice, each seen through the pointer (the random input may
    // have left it shown): the sketch has then had every event sent before,
    // and has drawn frames since.
    bool takenInOrder() {
        const bool hidden = pointerHidden();
        tap(XK_m);
        bool toggled = waitFrames([&] { return pointerHidden() != hidden; });
        tap(XK_m);
        bool back = waitFrames([&] { return pointerHidden() == hidden; });
        return toggled && back && framesAdvance(2);
    }

    // Everything the sketch can draw, once: the software renderer builds
    // its code for each drawing state when first met, and keeps it.
    void warmUp() {
        moveTo(300, 300);
        press(1);
        dragAcross(300, 600, 300);
        release(1);
        moveTo(buttonRadius, height - buttonRadius);
        press(1);
        release(1);
        EXPECT_TRUE(waitFrames([&] { return showsFilledDisc(grabButton("warm-up-disc"), height); }));
        EXPECT_TRUE(waitFrames([&] { return showsOutline(grabButton("warm-up-outline"), height); },
                               fadeFrames + frameBudget));
    }

    // Restart with everything up and check that the stroke has gone.
    void restartAndCheckCleared(const char* label) {
        releaseAll();
        tap(XK_space);
        EXPECT_TRUE(waitFrames([&] { return litOutsideButton(grabWindow(label), height) == 0; }))
            << "the space bar left the stroke on the screen";
    }

    Checkpoint checkpoint() {
        Checkpoint c;
        int x, y;
        restingPlace(x, y);
        moveTo(x, y);
        restartAndCheckCleared("checkpoint-cleared");
        // The trail must show one place before the press for appends to
        // begin at once; frames also show the restart is behind us.
        EXPECT_TRUE(framesAdvance(trailLength + 5)) << "no frames";

        c.before = readMemory(sketch->pid);
        long f0 = frames();
        auto t0 = Clock::now();
        unsigned button = uniform(1, 3);
        press(button);
        idle(restSeconds);
        framesAdvance(1);
        c.stillFrames = frames() - f0;
        // One drag event per move, between two neighbouring pixels (a move
        // to where the pointer is makes no event), in batches that the
        // sketch takes in between frames: a flood would fill the X
        // library's event queue, whose memory is not the stroke's.
        for (int i = 0; i < burstPoints; ++i) {
            moveTo(x + 1 - (i & 1), y);
            if ((i + 1) % burstBatch == 0) {
                EXPECT_TRUE(framesAdvance(2)) << "no frames during the drags";
            }
        }
        idle(restSeconds);
        // The stroke shows while it is still held: a short drag draws a line.
        dragAcross(x, x + 100, y);
        EXPECT_TRUE(waitFrames([&] { return litOutsideButton(grabWindow("checkpoint-stroke"), height) > 0; }))
            << "no stroke on the screen";
        // A loaded machine's sketch may still be taking the burst in; its
        // events come in order, so once m has shown the pointer every drag
        // before it has laid its point, and the next frames draw them all.
        EXPECT_TRUE(takenInOrder()) << "m did not toggle the pointer after the drags";
        c.held = readMemory(sketch->pid);
        c.heldFrames = frames() - f0;
        c.heldSeconds = secondsSince(t0);
        // Every drag event lays a point; the still-mouse append at most one
        // per update, one update per frame, a frame or two in flight.
        c.pointsLow = burstPoints;
        c.pointsHigh = burstPoints + 11 + c.heldFrames + 4;
        restartAndCheckCleared("checkpoint-restart");
        c.afterRestart = readMemory(sketch->pid);
        return c;
    }

    void report(int n, const Checkpoint& c) {
        std::printf(
            "checkpoint %d: %ld frames in %.1f s held (%ld in %.1f s at rest on an empty stroke); "
            "points %ld..%ld; RSS %ld -> %ld kB (%.1f B/point); after restart %ld kB; HWM %ld kB\n",
            n, c.heldFrames, c.heldSeconds, c.stillFrames, restSeconds, c.pointsLow, c.pointsHigh,
            c.before.rssKb, c.held.rssKb, (double)c.growthBytes() / c.pointsLow, c.afterRestart.rssKb,
            c.afterRestart.hwmKb);
        std::fflush(stdout);
    }

    unsigned seed = defaultSeed;
    double soakSeconds = defaultSeconds;
    std::unique_ptr<RandomInput> input;
};

TEST_F(Soak, KeepsDrawingWithMemoryInProportionToTheStroke) {
    auto start = Clock::now();
    long firstFrames = frames();
    int checkpoints = 0, actions = 0;
    Checkpoint first, last;
    long framesAtFirst = 0;
    warmUp();
    while (secondsSince(start) < soakSeconds && !HasFatalFailure()) {
        Checkpoint c = checkpoint();
        report(++checkpoints, c);
        EXPECT_GT(c.stillFrames, 0) << "no frames with the button held";
        EXPECT_LE(c.growthBytes(), budgetBytesPerPoint * c.pointsHigh + slackBytes)
            << "memory grew faster than the stroke";
        if (checkpoints == 1) {
            // A fresh heap: the stroke's storage is new memory.
            EXPECT_GE(c.growthBytes(), floorBytesPerPoint * c.pointsLow - floorSlackBytes)
                << "memory did not grow with the stroke";
            first = c;
            framesAtFirst = frames();
        } else {
            // The strokes since were cleared: their storage is there to be
            // used again. Only what this stroke holds beyond the first may
            // add; the first checkpoint is the fixed mark, so that a small
            // loss at every restart adds up past the slack.
            long extra = std::max(0L, c.pointsHigh - first.pointsLow);
            EXPECT_LE(c.held.rssKb * 1024, first.held.rssKb * 1024 + budgetBytesPerPoint * extra + trendSlackBytes)
                << "memory grew past the first checkpoint's: a leak";
            EXPECT_LE(c.afterRestart.rssKb * 1024, first.afterRestart.rssKb * 1024 + trendSlackBytes)
                << "memory after a restart keeps rising";
        }
        last = c;

        // Random input until the next checkpoint, frames checked each second.
        auto phase = Clock::now();
        auto lastCheck = phase;
        double phaseSeconds = std::min(8.0, soakSeconds - secondsSince(start));
        while (secondsSince(phase) < phaseSeconds) {
            randomAction();
            ++actions;
            ASSERT_TRUE(sketch->running()) << "the sketch ended during the soak";
            if (secondsSince(lastCheck) > 1.0) {
                ASSERT_TRUE(framesAdvance(1)) << "the sketch stalled: no frame";
                lastCheck = Clock::now();
            }
        }
    }
    long totalFrames = frames() - firstFrames;
    std::printf("soak: %d checkpoints, %d random actions, %ld frames in %.1f s\n", checkpoints, actions,
                totalFrames, secondsSince(start));
    long laterFrames = frames() - framesAtFirst;
    std::printf("soak: RSS after a restart %ld kB at the first checkpoint, %ld kB at the last, %ld frames "
                "apart: a loss per frame would be under %.0f B\n",
                first.afterRestart.rssKb, last.afterRestart.rssKb, laterFrames,
                laterFrames > 0 ? (double)trendSlackBytes / laterFrames : 0.0);

    // m toggles the pointer: an even count of presses leaves it hidden.
    releaseAll();
    moveTo(width / 2, height / 2);
    const int mPresses = input->mPresses();
    bool hidden = mPresses % 2 == 0;
    EXPECT_TRUE(waitFrames([&] { return pointerHidden() == hidden; })) << mPresses << " presses of m";

    expectEscapeQuits(*this, 10.0);
}

}  // namespace
