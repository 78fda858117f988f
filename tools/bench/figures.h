#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace Vantor::Bench {

/// Makes the running benchmark a figure, which holds while `measured` is at most `target`. Both are in
/// `unit`. Call it after the timing loop.
void ReportFigure(benchmark::State& state, double measured, double target, const char* unit);

/// How long one call takes.
template <class Work> double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The sample that `fraction` of them do not exceed. There must be at least one.
double Percentile(std::vector<double> samples, double fraction);

} // namespace Vantor::Bench
