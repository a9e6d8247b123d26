// The sketch's draw against a bare glBegin/glVertex3f/glEnd line strip over
// the same points, on the GLUT window's real context (Mesa under Xvfb),
// glFinish included; then the ratio, and the window-size call on GLUT.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "benchStroke.h"
#include "ofAppRunner.h"
#include "ofLoop.h"
#include "tableReporter.h"
#include "testApp.h"

namespace {

// Each size registers a Draw and a BareStrip benchmark, and printTables looks up both rows by the
// names built from this list.
const int kSizes[] = {100000, 1000000};

testApp* app = nullptr;
// Strokes are built once per size and cached, so every repetition and both passes draw identical
// points.
std::map<int, TrivecQueue> strokes;
std::map<std::string, long> litPixels;

const TrivecQueue& pristine(int n) {
    auto found = strokes.find(n);
    if (found == strokes.end())
        found = strokes.emplace(n, makeStroke((std::size_t)n, Trivec(300.0f, 500.0f), Trivec(510.0f, 314.0f))).first;
    return found->second;
}

// Pixels of the back buffer that a pass left non-black, after a clear: the
// proof that both passes really rasterise.
long countLit(void (*pass)()) {
    int w = windowWidth(), h = windowHeight();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    pass();
    glFinish();
    // RGBA bytes means four per pixel: 1024 by 768 gives 3,145,728 bytes.
    std::vector<unsigned char> pixels((std::size_t)w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    long lit = 0;
    // A pixel counts as lit when red, green or blue is nonzero; alpha is skipped, since the clear
    // sets it to 1 everywhere.
    for (std::size_t i = 0; i < pixels.size(); i += 4) lit += (pixels[i] | pixels[i + 1] | pixels[i + 2]) != 0;
    return lit;
}

void drawPass() { app->draw(); }

// Draws app->stroke, which runPass has just set, so it draws the same points as the sketch's draw.
void barePass() {
    glBegin(GL_LINE_STRIP);
        for (const Trivec& p : app->stroke) glVertex3f(p.x, p.y, p.z);
    glEnd();
}

void countPoints(benchmark::State& state, int n) {
    // The rate flag multiplies n by the iterations and divides by the time, and the invert flag
    // turns that into seconds per point. For example, 10 iterations of 10^6 points in 0.5 s give
    // 2e7 points/s, inverted to 5e-8 s, which printTables shows as 50 ns.
    state.counters["per_point"] = benchmark::Counter(
        (double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void runPass(benchmark::State& state, void (*pass)(), const std::string& name, int n) {
    // The lit count is taken outside the timed loop, and each repetition overwrites it.
    app->stroke = pristine(n);
    litPixels[name] = countLit(pass);
    for (auto _ : state) {
        pass();
        // Without glFinish a pass would only queue commands, and the timing would leave out the
        // rasterisation.
        glFinish();
    }
    countPoints(state, n);
}

void runWindowSize(benchmark::State& state, int (*query)()) {
    for (auto _ : state) benchmark::DoNotOptimize(query());
}

std::string name(const char* kind, int n) { return std::string(kind) + "/" + std::to_string(n); }

void printTables(const BenchResults& results) {
    std::printf("\nDraw on the GLUT window (llvmpipe), ns per stroke point, glFinish included\n");
    std::printf("%-9s %9s %9s %6s %12s %12s\n", "points", "draw", "bare", "ratio", "lit (draw)", "lit (bare)");
    for (int n : kSizes) {
        double d = resultOf(results, name("Draw", n), "per_point") * 1e9;
        double b = resultOf(results, name("BareStrip", n), "per_point") * 1e9;
        // resultOf returns -1 for a missing run, so a size whose benchmarks were filtered out
        // prints no row.
        if (d <= 0 || b <= 0) continue;
        std::printf("%-9d %9.2f %9.2f %6.2f %12ld %12ld\n", n, d, b, d / b, litPixels[name("Draw", n)],
                    litPixels[name("BareStrip", n)]);
    }
    double w = resultOf(results, "WindowWidth/glut", "real_time");
    double h = resultOf(results, "WindowHeight/glut", "real_time");
    if (w > 0 && h > 0) std::printf("\nOne call, GLUT window: windowWidth %.2f ns, windowHeight %.2f ns\n", w, h);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // The window matches the 1024 by 768 area that makeStroke spreads its points over.
    openWindow(1024, 768, 0);
    app = new testApp;
    startApp(app);
    // One real frame: the full-screen switch, the projection, the draw state.
    displayTurn();
    displayTurn();

    for (int n : kSizes) {
        // llvmpipe rasterises on worker threads too: wall time, not CPU time.
        fastestOf(benchmark::RegisterBenchmark(name("Draw", n).c_str(), [n](benchmark::State& s) {
            runPass(s, drawPass, name("Draw", n), n);
        }), 3)->UseRealTime();
        fastestOf(benchmark::RegisterBenchmark(name("BareStrip", n).c_str(), [n](benchmark::State& s) {
            runPass(s, barePass, name("BareStrip", n), n);
        }), 3)->UseRealTime();
    }
    fastestOf(benchmark::RegisterBenchmark("WindowWidth/glut", [](benchmark::State& s) { runWindowSize(s, windowWidth); }),
              3)->MinTime(0.1);
    fastestOf(benchmark::RegisterBenchmark("WindowHeight/glut", [](benchmark::State& s) { runWindowSize(s, windowHeight); }),
              3)->MinTime(0.1);

    // Tables print only after all benchmarks finish, because each row pairs two runs.
    TableReporter reporter(printTables);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
