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

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

struct Figure {
    double value = 0;
    bool isBytes = false;

    static Figure Of(const benchmark::BenchmarkReporter::Run& run) {
        if (const auto bytes = run.counters.find("bytes"); bytes != run.counters.end())
            return {bytes->second, true};
        if (const auto seconds = run.counters.find("seconds"); seconds != run.counters.end())
            return {seconds->second * 1e9};
        return {run.GetAdjustedRealTime()};
    }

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
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const Figure figure = Figure::Of(run);
            Figure& best = m_Figures.try_emplace(run.run_name.function_name, figure).first->second;
            best.value = std::min(best.value, figure.value);
        }
    }

    bool PrintRow(const std::string& name) const {
        const auto ours = m_Figures.find(name + "/ours");
        const auto yardstick = m_Figures.find(name + "/yardstick");
        if (ours == m_Figures.end() || yardstick == m_Figures.end()) {
            fmt::print(stderr, "{} could not be measured\n", name);
            return false;
        }
        fmt::print("{:<24} {:>14} {:>14} {:>7.2f}\n", name, ours->second.Text(), yardstick->second.Text(),
                   ours->second.value / yardstick->second.value);
        return true;
    }

private:
    std::map<std::string, Figure> m_Figures;
};

void Register(const std::string& name, Measure::Side side) {
    benchmark::RegisterBenchmark(name.c_str(), side)->Repetitions(REPETITIONS)->MinTime(SECONDS_PER_RUN)->UseRealTime();
}

} // namespace

Measure::Measure(const char* name, Side ours, Side yardstick) {
    Names().emplace_back(name);
    Register(Names().back() + "/ours", ours);
    Register(Names().back() + "/yardstick", yardstick);
}

} // namespace Quill::Bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Quill::Bench::BestFigures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    bool complete = true;
    for (const std::string& name : Quill::Bench::Names())
        complete &= figures.PrintRow(name);
    return complete ? 0 : 1;
}
