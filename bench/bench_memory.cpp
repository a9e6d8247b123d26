// Memory per stroke point while the stroke grows as the program grows it,
// one drag event at a time through the kit's routing, on the headless window:
// heap in use (mallinfo2) and peak resident set (VmHWM) against a baseline.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ofAppHeadlessWindow.h"
#include "ofAppRunner.h"
#include "tableReporter.h"
#include "testApp.h"

namespace {

const long kSizes[] = {1000000, 10000000};

ofAppHeadlessWindow* window = nullptr;
testApp* app = nullptr;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
double statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stod(line.substr(field.size() + 1)) * 1024.0;
    return -1.0;
}

// Lets VmHWM start again from the current resident set.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return (double)info.uordblks + (double)info.hblkhd;
}

void runStrokeMemory(benchmark::State& state) {
    long n = state.range(0);
    double heap = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window->keyPressed(' ');  // restart: the stroke starts empty
        malloc_trim(0);
        resetPeak();
        double heapBefore = heapInUse(), rssBefore = statusBytes("VmRSS");
        window->mousePressed(500, 300, 0);
        state.ResumeTiming();
        for (long i = 0; i < n; ++i) window->mouseDragged((int)(i % 1000), (int)(i / 1000 % 700));
        state.PauseTiming();
        heap = heapInUse() - heapBefore;
        peak = statusBytes("VmHWM") - rssBefore;
        window->mouseReleased(500, 300, 0);
        state.ResumeTiming();
    }
    state.counters["heap_per_point"] = heap / (double)n;
    state.counters["peak_rss_per_point"] = peak / (double)n;
    state.counters["stroke"] = (double)app->stroke.size();
    state.counters["ns_per_drag"] = benchmark::Counter(
        (double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void printTables(const BenchResults& results) {
    std::printf("\nMemory per stroke point, appended by drag events (a point is %zu bytes)\n", sizeof(Trivec));
    std::printf("%-10s %10s %16s %14s %12s\n", "points", "stroke", "heap B/point", "peak RSS B/pt", "ns per drag");
    for (long n : kSizes) {
        std::string name = "StrokeMemory/" + std::to_string(n);
        if (resultOf(results, name, "stroke") < 0) continue;
        std::printf("%-10ld %10.0f %16.2f %14.2f %12.2f\n", n, resultOf(results, name, "stroke"),
                    resultOf(results, name, "heap_per_point"), resultOf(results, name, "peak_rss_per_point"),
                    resultOf(results, name, "ns_per_drag") * 1e9);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    window = new ofAppHeadlessWindow(1024, 768);
    openWindow(window, 1024, 768, 0);
    app = new testApp;
    runApp(app);
    window->display();  // mouse events pass from the first display turn on

    auto* bench = benchmark::RegisterBenchmark("StrokeMemory", runStrokeMemory)->Iterations(1);
    for (long n : kSizes) bench->Arg(n);

    TableReporter reporter(printTables);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
