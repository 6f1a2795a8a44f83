#include "figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {
namespace {

class TimingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                m_timings[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }
    const Timings &timings() const { return m_timings; }

private:
    Timings m_timings;
};

} // namespace

int runAndReport(int argc, char **argv, const std::function<void(const Timings &)> &printFigures)
{
    benchmark::Initialize(&argc, argv);
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    printFigures(reporter.timings());
    return 0;
}

void printFigure(const std::string &name, double value, const std::string &unit)
{
    std::printf("figure %s %.3f %s\n", name.c_str(), value, unit.c_str());
    std::fflush(stdout);
}

} // namespace bench
