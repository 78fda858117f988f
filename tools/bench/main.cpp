/*
 * Runs the benchmarks and prints each figure against its target. The exit status carries the
 * verdict: 1 when a figure missed its target or was not reported, 2 for an unrecognised argument,
 * and otherwise 0.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

/// Prints each figure as a ratio against its target, in place of the usual table.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    // Returning false would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) Print(run);
    }

    bool allHold = true;

private:
    void Print(const Run& run) {
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
        // A benchmark that never called `ReportFigure` counts as a failure, so that it cannot pass
        // unnoticed.
        if (!run.counters.contains("target")) {
            fmt::print("{:<32} reported no figure\n", name);
            allHold = false;
            return;
        }
        const double measured = run.counters.at("measured"), target = run.counters.at("target");
        // Exactly on target still holds: 1.3 against 1.3 prints 1.00 and ok.
        const bool holds = measured <= target;
        fmt::print("{:<32} {:5.2f} x target  {:<6} ({:.3g} against {:.3g} {})\n", name, measured / target,
                   holds ? "ok" : "MISSED", measured, target, run.report_label);
        allHold &= holds;
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.allHold ? 0 : 1;
}
