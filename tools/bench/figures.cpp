/*
 * Hands a figure to the reporter through the counters `measured` and `target`, and picks
 * percentiles by rank.
 */
#include "bench/figures.h"

#include <algorithm>

namespace Vantor::Bench {

void ReportFigure(benchmark::State& state, double measured, double target, const char* unit) {
    state.counters["measured"] = measured;
    state.counters["target"] = target;
    state.SetLabel(unit);
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // The rank is cut down, not interpolated: half of four samples gives 1.5, so the second
    // smallest.
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

} // namespace Vantor::Bench
