/*
 * Turns Google Benchmark results into lines of the form "figure name value unit". TimingReporter
 * keeps wall seconds per benchmark function in its own map and CPU seconds in a shared static map,
 * and prefers the median of repetitions over any single run. Frame benchmarks instead record Spans
 * through recordSpan, and printSpanFigures reports the medians of those. Each printed figure is
 * paired with a CPU figure whose name comes from cpuFigureName. A figure whose benchmark did not
 * run throws std::out_of_range.
 */
#include "figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace bench {
namespace {

// Holds CPU seconds by function name. ReportRuns fills it and cpuSecondsOf reads it.
Timings &cpuTimings()
{
    static Timings timings;
    return timings;
}

class TimingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The base class prints the console table before the timings are stored.
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // By the function's name alone: "BM_Save/iterations:10" is BM_Save.
            const std::string &name = run.run_name.function_name;
            // Adjusted times are per iteration in run.time_unit. For example, 12.5 at
            // kMillisecond, whose multiplier is 1e3, becomes 0.0125 s.
            const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
            const double seconds = run.GetAdjustedRealTime() / perSecond;
            const double cpuSeconds = run.GetAdjustedCPUTime() / perSecond;
            // A repeated benchmark reports each repetition, then their median, which stands.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // The median arrives after the repetitions and overwrites whatever single run was
                // stored last.
                m_timings[name] = seconds;
                cpuTimings()[name] = cpuSeconds;
                // After this, later single runs under the same name leave the median alone.
                m_fromMedian.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !m_fromMedian.contains(name)) {
                m_timings[name] = seconds;
                cpuTimings()[name] = cpuSeconds;
            }
        }
    }
    const Timings &timings() const { return m_timings; }

private:
    Timings m_timings;
    std::set<std::string> m_fromMedian;
};

std::map<std::string, std::vector<Span>> &recordedSpans()
{
    static std::map<std::string, std::vector<Span>> spans;
    return spans;
}

} // namespace

int runAndReport(int argc, char **argv, const std::function<void(const Timings &)> &printFigures)
{
    benchmark::Initialize(&argc, argv);
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Flushing here keeps the console table ahead of the figure lines.
    std::fflush(stdout);
    try {
        // at() throws for any benchmark that errored, because errored runs are never stored, or
        // for one that was filtered out.
        printFigures(reporter.timings());
    } catch (const std::out_of_range &) {
        std::fprintf(stderr, "a benchmark behind these figures did not run or failed\n");
        return 1;
    }
    return 0;
}

void printFigure(const std::string &name, double value, const std::string &unit)
{
    std::printf("figure %s %.3f %s\n", name.c_str(), value, unit.c_str());
    std::fflush(stdout);
}

double cpuSecondsOf(const std::string &benchmark)
{
    return cpuTimings().at(benchmark);
}

void printTimingFigures(const Timings &timings, const std::string &name,
    const std::string &benchmark, double perSecond, const std::string &unit)
{
    printFigure(name, timings.at(benchmark) * perSecond, unit);
    printFigure(cpuFigureName(name, unit), cpuSecondsOf(benchmark) * perSecond, unit);
}

void recordSpan(const std::string &measurement, Span span)
{
    recordedSpans()[measurement].push_back(span);
}

const std::vector<Span> &spansOf(const std::string &measurement)
{
    // Both a measurement that was never recorded and one with no spans throw, so callers handle
    // the two cases the same way.
    const std::vector<Span> &spans = recordedSpans().at(measurement);
    if (spans.empty())
        throw std::out_of_range(measurement);
    return spans;
}

// The values are taken by copy, so sorting leaves the caller's vector untouched. For {3,1,4,2},
// the sorted list is 1,2,3,4, middle is 2, and the result is (2+3)/2 = 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printSpanFigures(const std::string &name, const std::string &measurement, double perSecond,
    const std::string &unit)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Span &span : spansOf(measurement)) {
        wall.push_back(span.wall);
        cpu.push_back(span.cpu);
    }
    printFigure(name, median(wall) * perSecond, unit);
    printFigure(cpuFigureName(name, unit), median(cpu) * perSecond, unit);
}

std::string cpuFigureName(const std::string &name, const std::string &unit)
{
    const std::string marker = '_' + unit;
    // A match counts only when "_unit" ends the name or is followed by '_'. So
    // "stats_year_all_ms_10y" becomes "stats_year_all_cpu_ms_10y", while "x_mss" has no match and
    // becomes "x_mss_cpu".
    for (size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at + 1)) {
        const size_t end = at + marker.size();
        if (end == name.size() || name[end] == '_')
            return name.substr(0, at) + "_cpu" + name.substr(at);
    }
    return name + "_cpu";
}

} // namespace bench
