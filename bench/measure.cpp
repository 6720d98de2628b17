/*
 * Collects the rows that Measure objects register while globals are being constructed, runs both
 * sides of each through Google Benchmark and prints one line per row. A Measure adds a Row and
 * registers its sides under names made from the row's Key(); main then runs them, and BestFigures
 * files the lowest figure under each name. PrintRow finds the figures again by the same names, so
 * two rows need different keys. The process exits with 1 when a row has no figure for one of its
 * sides.
 */
#include "measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Quill::Bench {
namespace {

constexpr int REPETITIONS = 5;
constexpr double SECONDS_PER_RUN = 0.2;

struct Row {
    std::string name;
    std::string size;

    // What the benchmarks of its two sides are called.
    std::string Key() const { return size.empty() ? name : name + "[" + size + "]"; }
};

// A local static is built on first use, which matters because Measure objects are globals of other
// source files and may be constructed before the globals of this one.
std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

struct Figure {
    double value = 0;
    bool isBytes = false;

    static Figure Of(const benchmark::BenchmarkReporter::Run& run) {
        // A counter takes precedence over the iteration time, and "bytes" over "seconds". Seconds
        // are turned into nanoseconds, the unit that Text() expects of a time.
        if (const auto bytes = run.counters.find("bytes"); bytes != run.counters.end())
            return {bytes->second, true};
        if (const auto seconds = run.counters.find("seconds"); seconds != run.counters.end())
            return {seconds->second * 1e9};
        return {run.GetAdjustedRealTime()};
    }

    // Picks the unit by size: 1500 ns prints as "1.50 us", 2500000 ns as "2.50 ms" and 2048 bytes
    // as "2 KiB".
    std::string Text() const {
        if (isBytes)
            return fmt::format("{:.0f} KiB", value / 1024);
        if (value >= 1e6)
            return fmt::format("{:.2f} ms", value / 1e6);
        return value >= 1e3 ? fmt::format("{:.2f} us", value / 1e3) : fmt::format("{:.2f} ns", value);
    }
};

// Keeps the lowest figure of each side: noise from the rest of the machine only ever adds.
class BestFigures : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                fmt::print(stderr, "{}: {}\n", run.run_name.function_name, run.error_message);
            // Aggregates such as a mean are left out, and a failed run leaves no figure, so a side
            // that fails each time is missing when its row is printed.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const Figure figure = Figure::Of(run);
            // The first run of a name inserts its figure; for later runs try_emplace returns the
            // stored one, which is then lowered if they were faster.
            Figure& best = m_Figures.try_emplace(run.run_name.function_name, figure).first->second;
            best.value = std::min(best.value, figure.value);
        }
    }

    bool PrintRow(const Row& row) const {
        const auto ours = m_Figures.find(row.Key() + "/ours");
        const auto yardstick = m_Figures.find(row.Key() + "/yardstick");
        if (ours == m_Figures.end() || yardstick == m_Figures.end()) {
            fmt::print(stderr, "{} could not be measured\n", row.Key());
            return false;
        }
        // The ratio is ours over the yardstick, so 50 ns against 100 ns prints 0.50 and lower is
        // better for us.
        fmt::print("{:<24} {:>14} {:>14} {:>7.2f}{}{}\n", row.name, ours->second.Text(), yardstick->second.Text(),
                   ours->second.value / yardstick->second.value, row.size.empty() ? "" : "  ", row.size);
        return true;
    }

private:
    std::map<std::string, Figure> m_Figures;
};

void Register(const std::string& name, Measure::Side side) {
    benchmark::RegisterBenchmark(name.c_str(), side)->MinTime(SECONDS_PER_RUN)->UseRealTime();
}

} // namespace

Measure::Measure(const char* name, Side ours, Side yardstick) : Measure(name, "", ours, yardstick) {}

Measure::Measure(const char* name, const char* size, Side ours, Side yardstick) {
    const Row& row = Rows().emplace_back(Row{name, size});
    // The sides take turns, so that a slow spell of the machine falls on both rather than on the runs of one.
    for (int run = 0; run < REPETITIONS; ++run) {
        Register(row.Key() + "/ours", ours);
        Register(row.Key() + "/yardstick", yardstick);
    }
}

} // namespace Quill::Bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Quill::Bench::BestFigures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    bool complete = true;
    // The &= does not short-circuit, so the rows after a missing one are still printed.
    for (const Quill::Bench::Row& row : Quill::Bench::Rows())
        complete &= figures.PrintRow(row);
    return complete ? 0 : 1;
}
