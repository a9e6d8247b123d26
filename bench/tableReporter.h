// A console reporter that also keeps every benchmark's counters by name and,
// once all have run, hands them to a table printer: the ratios need pairs of
// benchmarks, which no single line of the console output shows.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <map>
#include <string>
#include <vector>

// Counter values by benchmark name with its arguments ("Draw/100000",
// "StrokeMemory/1000000"; no option suffixes), then counter name.
// With repetitions the fastest one stands for the name.
using BenchResults = std::map<std::string, std::map<std::string, double>>;

class TableReporter : public benchmark::ConsoleReporter {
public:
    explicit TableReporter(std::function<void(const BenchResults&)> printTables)
        : benchmark::ConsoleReporter(OO_Tabular), printTables_(std::move(printTables)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // The fastest repetition is the one least disturbed by the rest
            // of the machine; without repetitions the single run stands.
            int rank = run.run_type == Run::RT_Iteration ? 1 : run.aggregate_name == "min" ? 2 : 0;
            if (rank == 0) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            if (rank_[name] > rank) continue;
            rank_[name] = rank;
            auto& counters = results_[name];
            for (const auto& [counter, value] : run.counters) counters[counter] = value.value;
            counters["real_time"] = run.GetAdjustedRealTime();
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        benchmark::ConsoleReporter::Finalize();
        GetOutputStream().flush();
        printTables_(results_);
    }

private:
    std::function<void(const BenchResults&)> printTables_;
    BenchResults results_;
    std::map<std::string, int> rank_;
};

// Repetitions with a "min" statistic, which TableReporter prefers.
inline benchmark::internal::Benchmark* fastestOf(benchmark::internal::Benchmark* bench, int repetitions) {
    return bench->Repetitions(repetitions)->ReportAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

// The value of a counter, or a negative number when the run is missing.
inline double resultOf(const BenchResults& results, const std::string& name, const std::string& counter) {
    auto run = results.find(name);
    if (run == results.end()) return -1.0;
    auto value = run->second.find(counter);
    return value == run->second.end() ? -1.0 : value->second;
}
