#include "figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>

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
                // By the function's name alone: "BM_Save/iterations:10" is BM_Save.
                m_timings[run.run_name.function_name]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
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
    try {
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

} // namespace bench
