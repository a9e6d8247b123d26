// The update step of each of the twenty modes against its floor, in
// nanoseconds per stroke point, on the headless window; then the table of
// ratios mode / floor and the cost of one window-size call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "benchStroke.h"
#include "floors.h"
#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "ofRandom.h"
#include "tableReporter.h"
#include "testApp.h"

namespace {

const Trivec kMouse(300.0f, 500.0f);
// frameCount stays put (no draw runs), and so does the attractor: at this
// frame it lies inside the window, near (510, 314).
const int kFrame = 121;
// The modes gather, spread and drift the points; a fresh copy every few
// updates keeps the geometry, and so the radius rules' share, as it started.
const int kRefill = 16;
const int kSizes[] = {1000, 100000, 1000000};
// Other work on the machine only ever slows a run down: many short
// repetitions, and the fastest counts.
const int kRepetitions = 7;
const double kMinTime = 0.05;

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
        openWindow(&r->window, 1024, 768, 0);
        r->app = new testApp;
        runApp(r->app);
        r->app->mouseX = (int)kMouse.x;
        r->app->mouseY = (int)kMouse.y;
        r->app->frameCount = kFrame;
        r->app->update();  // empty stroke: moves the attractor to its fixed place
        r->inputs.mouse = kMouse;
        r->inputs.centre = Trivec((float)(windowWidth() / 2), (float)(windowHeight() / 2));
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

void countPoints(benchmark::State& state, int n) {
    state.counters["per_point"] = benchmark::Counter(
        (double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["points"] = n;
}

// The stroke as a fresh copy of the points: where the heap puts its blocks
// changes a pass over 10^6 points by up to 2x, so mode and floor both run on
// a copy made the same way, in the same container.
void freshStroke(const TrivecQueue& points) {
    TrivecQueue fresh(points);
    rig().app->stroke.swap(fresh);
}

void runUpdate(benchmark::State& state, int mode, int n) {
    Rig& r = rig();
    const TrivecQueue& points = pristine(n);
    r.app->mode = mode;
    freshStroke(points);
    seedRandom(1);
    int k = 0;
    for (auto _ : state) {
        r.app->update();
        if (++k % kRefill == 0) {
            state.PauseTiming();
            r.app->stroke = points;  // same size: copies into the same blocks
            state.ResumeTiming();
        }
    }
    countPoints(state, n);
    TrivecQueue().swap(r.app->stroke);
}

void runFloor(benchmark::State& state, int mode, int n) {
    Rig& r = rig();
    const TrivecQueue& points = pristine(n);
    freshStroke(points);
    TrivecQueue& stroke = r.app->stroke;
    seedRandom(1);
    int k = 0;
    for (auto _ : state) {
        floorPasses[mode](stroke, r.inputs);
        benchmark::ClobberMemory();
        if (++k % kRefill == 0) {
            state.PauseTiming();
            stroke = points;
            state.ResumeTiming();
        }
    }
    countPoints(state, n);
    TrivecQueue().swap(r.app->stroke);
}

void runWindowSize(benchmark::State& state, int (*query)()) {
    rig();
    for (auto _ : state) benchmark::DoNotOptimize(query());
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

std::string name(const char* kind, int mode, int n) {
    return std::string(kind) + "/" + std::to_string(mode) + "/" + std::to_string(n);
}

bool floorMatches[21];

void printTables(const BenchResults& results) {
    std::printf("\nUpdate, ns per stroke point: mode / floor (floor = the rule's unavoidable work)\n");
    std::printf("%-4s %-20s", "mode", "name");
    for (int n : kSizes) std::printf(" | %9s %7s %7s %6s", ("n=" + std::to_string(n)).c_str(), "mode", "floor", "ratio");
    std::printf(" | floor=mode\n");
    for (int mode = 1; mode <= 20; ++mode) {
        std::printf("%-4d %-20s", mode, kModeNames[mode]);
        for (int n : kSizes) {
            double m = resultOf(results, name("Update", mode, n), "per_point") * 1e9;
            double f = resultOf(results, name("Floor", mode, n), "per_point") * 1e9;
            if (m <= 0 || f <= 0)
                std::printf(" | %9s %7s %7s %6s", "", "-", "-", "-");
            else
                std::printf(" | %9s %7.2f %7.2f %6.2f", "", m, f, m / f);
        }
        std::printf(" | %s\n", floorMatches[mode] ? "yes" : "NO");
    }
    double w = resultOf(results, "WindowWidth/headless", "real_time");
    double h = resultOf(results, "WindowHeight/headless", "real_time");
    if (w > 0 && h > 0)
        std::printf("\nOne call, headless window: windowWidth %.2f ns, windowHeight %.2f ns\n", w, h);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::string mismatches;
    for (int mode = 1; mode <= 20; ++mode) {
        floorMatches[mode] = floorMatchesMode(mode);
        if (!floorMatches[mode]) mismatches += (mismatches.empty() ? "" : " ") + std::to_string(mode);
    }
    benchmark::AddCustomContext("floor differs from mode", mismatches.empty() ? "none" : mismatches);

    for (int mode = 1; mode <= 20; ++mode) {
        for (int n : kSizes) {
            fastestOf(benchmark::RegisterBenchmark(name("Update", mode, n).c_str(),
                                                   [mode, n](benchmark::State& s) { runUpdate(s, mode, n); }),
                      kRepetitions)->MinTime(kMinTime);
            fastestOf(benchmark::RegisterBenchmark(name("Floor", mode, n).c_str(),
                                                   [mode, n](benchmark::State& s) { runFloor(s, mode, n); }),
                      kRepetitions)->MinTime(kMinTime);
        }
    }
    fastestOf(benchmark::RegisterBenchmark("WindowWidth/headless",
                                           [](benchmark::State& s) { runWindowSize(s, windowWidth); }),
              kRepetitions)->MinTime(kMinTime);
    fastestOf(benchmark::RegisterBenchmark("WindowHeight/headless",
                                           [](benchmark::State& s) { runWindowSize(s, windowHeight); }),
              kRepetitions)->MinTime(kMinTime);

    TableReporter reporter(printTables);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
