// The update step of each of the twenty modes against its floor, timed side
// by side in alternating rounds on the headless window, as the median ratio
// mode / floor with its spread; then the cost of one window-size call.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <string>

#include "benchStroke.h"
#include "floors.h"
#include "motionModes.h"
#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "ofRandom.h"
#include "sideBySide.h"
#include "tableReporter.h"
#include "testApp.h"

namespace {

using Clock = std::chrono::steady_clock;

const Trivec kMouse(300.0f, 500.0f);
// frameCount stays put (no draw runs), and so does the attractor: at this
// frame it lies inside the window, near (510, 314).
const int kFrame = 121;
// The modes gather, spread and drift the points; every slice starts from a
// fresh copy, so the geometry, and so the radius rules' share, stays as it
// started. A slice runs the passes of about kSliceSeconds, at most kRefill.
const int kRefill = 16;
const double kSliceSeconds = 0.0005;
const int kSizes[] = {1000, 100000, 1000000};
// Placement alone moves the cheapest loops by 15-25 % from one run to the
// next, so a mode and its floor are never timed apart: every round times
// both in alternating slices for about kRoundSeconds each, and only their
// ratio is kept.
const int kRounds = 21;
const double kRoundSeconds = 0.004;
// What the table tells: is the mode within 10 % of its floor?
const double kLimit = 1.10;
const double kResolution = 0.10;

const char* const kModeNames[21] = {
    "",          "jitter",        "rise",          "swapAxes",          "spinAroundCentre",
    "wobbleAroundCentre", "shrinkToCentre", "spinAroundCorner", "swirlAroundMouse", "pullToMouse",
    "spinNearAttractor", "driftNearAttractor", "pullNearAttractor", "spread", "spreadAndSpin",
    "gather",    "gatherAndSwirl", "gatherAndFollow", "coil",             "coilAndGather",
    "squeezeAndSpin",
};

struct Rig {
    ofAppHeadlessWindow window{1024, 768};
    testApp* app = nullptr;
    FloorInputs inputs{};
    std::map<int, TrivecQueue> strokes;
};

// One sketch on the headless window for the whole process; the kit owns the
// application and deletes it at exit.
Rig& rig() {
    static Rig* rig = [] {
        Rig* r = new Rig;
        // The tests' query count is no part of a size call: modes 4 and 20
        // would pay it per point and their floors never do.
        r->window.countQueries = false;
        openWindow(&r->window, 1024, 768, 0);
        r->app = new testApp;
        runApp(r->app);
        r->app->mouseX = (int)kMouse.x;
        r->app->mouseY = (int)kMouse.y;
        r->app->frameCount = kFrame;
        r->app->update();  // empty stroke: moves the attractor to its fixed place
        r->inputs.mouse = kMouse;
        r->inputs.centre = screenCentreNow();
        r->inputs.attractor = r->app->attractor;
        r->inputs.windowWidth = windowWidth();
        return r;
    }();
    return *rig;
}

const TrivecQueue& pristine(int n) {
    Rig& r = rig();
    auto found = r.strokes.find(n);
    if (found == r.strokes.end())
        found = r.strokes.emplace(n, makeStroke((std::size_t)n, r.inputs.mouse, r.inputs.attractor)).first;
    return found->second;
}

// The stroke in newly allocated blocks. Where the heap puts its blocks
// changes a pass over 10^6 points by up to 2x, so each round takes new ones
// and both of its sides run on them: the ratio of a round compares like with
// like, and the rounds sample the placements.
void newBlocks(const TrivecQueue& points) {
    TrivecQueue fresh(points);
    rig().app->stroke.swap(fresh);
}

// Seconds for `passes` passes of `pass` over a fresh copy of the points, in
// the stroke's current blocks, from the same seed for both sides; the copy
// is not timed.
template <class Pass>
double timeSlice(const TrivecQueue& points, int passes, Pass pass) {
    TrivecQueue& stroke = rig().app->stroke;
    stroke = points;  // same size: copies into the same blocks
    seedRandom(1);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < passes; ++i) pass(stroke);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double modeSlice(int mode, const TrivecQueue& points, int passes) {
    testApp* app = rig().app;
    app->mode = mode;
    return timeSlice(points, passes, [app](TrivecQueue&) { app->update(); });
}

double floorSlice(int mode, const TrivecQueue& points, int passes) {
    const FloorInputs& in = rig().inputs;
    return timeSlice(points, passes, [mode, &in](TrivecQueue& stroke) {
        floorPasses[mode](stroke, in);
        benchmark::ClobberMemory();
    });
}

// The floor must do all of the rule's work: after a few updates on the same
// points and the same random sequence it holds the mode's bits.
bool floorMatchesMode(int mode) {
    Rig& r = rig();
    TrivecQueue floor = pristine(1000);
    r.app->stroke = floor;
    r.app->mode = mode;
    for (int i = 0; i < 3; ++i) {
        seedRandom(7 + i);
        r.app->update();
        seedRandom(7 + i);
        floorPasses[mode](floor, r.inputs);
    }
    bool same = r.app->stroke.size() == floor.size();
    for (std::size_t i = 0; same && i < floor.size(); ++i)
        same = std::memcmp(&r.app->stroke[i], &floor[i], sizeof(Trivec)) == 0;
    r.app->stroke.clear();
    return same;
}

// The rows that --benchmark_filter selects, as Google Benchmark reads it: a
// regular expression, a leading '-' negating it, empty or "all" for every row.
bool selected(const std::string& name) {
    std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "all") return true;
    const bool negated = filter[0] == '-';
    if (negated) filter.erase(0, 1);
    return std::regex_search(name, std::regex(filter)) != negated;
}

void printSideBySideHeader() {
    std::printf("\nUpdate against its floor, side by side: %d rounds of alternating slices per row, ratio = mode / floor\n"
                "(floor = the rule's unavoidable work; interval = 95 %% for the median; a row resolves when the\n"
                "interval lies on one side of %.2f and is at most %.2f wide, else the machine was too noisy;\n"
                "at n=1000 the update's fixed work, the trail and the attractor, weighs on the cheapest modes)\n",
                kRounds, kLimit, kResolution);
    std::printf("%-4s %-20s %8s | %8s %8s | %7s %7s %7s | %-13s | %-10s | %s\n", "mode", "name", "n", "mode ns",
                "floor ns", "median", "min", "max", "interval", "verdict", "floor=mode");
}

// One row: the mode and its floor over n points, kRounds rounds.
void sideBySideRow(int mode, int n, bool floorMatches) {
    const TrivecQueue& points = pristine(n);
    newBlocks(points);
    floorSlice(mode, points, 1);  // warm-up
    const double pass = floorSlice(mode, points, 1);
    const int passes = std::clamp((int)(kSliceSeconds / pass), 1, kRefill);
    const int slices = std::max(1, (int)(kRoundSeconds / (passes * pass)));
    double modeTotal = 0.0, floorTotal = 0.0;
    const std::vector<double> ratios = ratiosSideBySide(
        kRounds, slices, [&] { newBlocks(points); },
        [&] {
            const double t = modeSlice(mode, points, passes);
            modeTotal += t;
            return t;
        },
        [&] {
            const double t = floorSlice(mode, points, passes);
            floorTotal += t;
            return t;
        });
    TrivecQueue().swap(rig().app->stroke);

    const RatioSummary s = summarize(ratios, kLimit, kResolution);
    const double perPoint = 1e9 / ((double)kRounds * slices * passes * n);
    std::printf("%-4d %-20s %8d | %8.2f %8.2f | ", mode, kModeNames[mode], n, modeTotal * perPoint,
                floorTotal * perPoint);
    if (s.resolved)
        std::printf("%7.3f", s.median);
    else
        std::printf("%7s", "-");
    char interval[32];
    std::snprintf(interval, sizeof interval, "%.3f-%.3f", s.low, s.high);
    char verdict[32];
    std::snprintf(verdict, sizeof verdict, "%s %.2f", s.underLimit ? "<=" : ">", kLimit);
    std::printf(" %7.3f %7.3f | %-13s | %-10s | %s\n", s.min, s.max, interval, s.resolved ? verdict : "too noisy",
                floorMatches ? "yes" : "NO");
    std::fflush(stdout);
}

void runWindowSize(benchmark::State& state, int (*query)()) {
    rig();
    for (auto _ : state) benchmark::DoNotOptimize(query());
}

void printWindowSize(const BenchResults& results) {
    double w = resultOf(results, "WindowWidth/headless", "real_time");
    double h = resultOf(results, "WindowHeight/headless", "real_time");
    if (w > 0 && h > 0)
        std::printf("\nOne call, headless window: windowWidth %.2f ns, windowHeight %.2f ns\n", w, h);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    bool floorMatches[21] = {};
    std::string mismatches;
    for (int mode = 1; mode <= 20; ++mode) {
        floorMatches[mode] = floorMatchesMode(mode);
        if (!floorMatches[mode]) mismatches += (mismatches.empty() ? "" : " ") + std::to_string(mode);
    }
    std::printf("floor differs from mode: %s\n", mismatches.empty() ? "none" : mismatches.c_str());

    bool header = false;
    for (int mode = 1; mode <= 20; ++mode) {
        for (int n : kSizes) {
            if (!selected("Update/" + std::to_string(mode) + "/" + std::to_string(n))) continue;
            if (!header) printSideBySideHeader();
            header = true;
            sideBySideRow(mode, n, floorMatches[mode]);
        }
    }

    const int kRepetitions = 7;
    const double kMinTime = 0.05;
    fastestOf(benchmark::RegisterBenchmark("WindowWidth/headless",
                                           [](benchmark::State& s) { runWindowSize(s, windowWidth); }),
              kRepetitions)->MinTime(kMinTime);
    fastestOf(benchmark::RegisterBenchmark("WindowHeight/headless",
                                           [](benchmark::State& s) { runWindowSize(s, windowHeight); }),
              kRepetitions)->MinTime(kMinTime);
    TableReporter reporter(printWindowSize);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
