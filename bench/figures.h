#pragma once

#include "thread_cpu.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Real time per iteration, in seconds, of each benchmark that ran, by its function's name: the
// median of its repetitions when it was repeated, otherwise the mean of its iterations.
using Timings = std::map<std::string, double>;

// Runs the registered benchmarks (console report as usual), then hands their timings to
// `printFigures`, which prints this program's figures with printFigure. Returns non-zero when
// a timing the figures need is missing.
int runAndReport(int argc, char **argv, const std::function<void(const Timings &)> &printFigures);

// Prints "figure NAME VALUE UNIT", the line ./dev bench gathers.
void printFigure(const std::string &name, double value, const std::string &unit);

// The CPU time per iteration, in seconds, that the thread running `benchmark` used, taken like
// its Timings entry; throws std::out_of_range when it did not run.
double cpuSecondsOf(const std::string &benchmark);

// Prints the timing of `benchmark`, scaled by `perSecond` to `unit`, as `name`, and beside it
// the CPU time of its thread under the same name with "_cpu" before the unit. For work done on
// the benchmark's own thread only; a wait for another thread counts as no CPU time.
void printTimingFigures(const Timings &timings, const std::string &name,
    const std::string &benchmark, double perSecond, const std::string &unit);

// Keeps `span` as one sample of the measurement `measurement` (by convention the benchmark's
// function name), for printSpanFigures.
void recordSpan(const std::string &measurement, Span span);
// The samples of `measurement`; throws std::out_of_range when it recorded none, which
// runAndReport reports as a benchmark that did not run.
const std::vector<Span> &spansOf(const std::string &measurement);

// The median of `values`; 0 for none.
double median(std::vector<double> values);

// Prints the medians of the samples of `measurement`, scaled by `perSecond` to `unit`: the
// wall-clock one as `name` and the CPU one under the same name with "_cpu" before the unit
// ("x_frame_ms_1k" beside "x_frame_cpu_ms_1k"). A single odd sample moves neither.
void printSpanFigures(const std::string &name, const std::string &measurement, double perSecond,
    const std::string &unit);

// "x_frame_cpu_ms_1k" for "x_frame_ms_1k": "_cpu" before the first "_UNIT" that ends a word.
std::string cpuFigureName(const std::string &name, const std::string &unit);

} // namespace bench
