/*
 * Times the statistics the statistics page computes, over a to-do store loaded from a generated
 * file. Each fixture is a function-local static, so its file is built and loaded once, on the
 * first benchmark that asks for it, and then shared by every repetition after that. main needs the
 * QCoreApplication before any benchmark runs, and prints each benchmark's median wall and CPU time
 * in milliseconds.
 */
#include "figures.h"
#include "todo_file_fixture.h"

#include "models/statistics.h"
#include "providers/todo_provider.h"
#include "screens/statistics/rules/statistics_series.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int kTodoCount = 10'000;

// A store loaded from a file of realistic to-dos, as the statistics page finds it.
struct Fixture
{
    template <typename Contents>
    explicit Fixture(Contents contents)
        : file(contents)
    {
        // Loading happens here, outside the timed loops, so only the statistics work is measured.
        store.loadTodos();
        // An empty store would leave every benchmark timing empty lists, so the run stops instead.
        if (store.todos().isEmpty())
            qFatal("the statistics fixture did not load");
    }

    bench::TodoFileFixture file;
    // This uses members of file, so file must stay declared above it.
    TodoProvider store { file.clock, file.folder() };
};

Fixture &fixture()
{
    // Built on the first call and kept for the rest of the process.
    static Fixture instance(kTodoCount);
    return instance;
}

Fixture &tenYears()
{
    static Fixture instance(bench::TodoFileFixture::TenYears {});
    return instance;
}

// Everything one render of the charts and tags tabs asks for, for the year range.
void timeYearPage(benchmark::State &state, const TodoProvider &store)
{
    const RangeState year { TimeRange::year };
    for (auto _ : state) {
        // These are fetched on each iteration, as a render of the page would fetch them.
        const QList<Todo> &todos = store.todos();
        const QDate today = store.clock().today();
        benchmark::DoNotOptimize(statistics::overallTotals(todos));
        benchmark::DoNotOptimize(statistics::untaggedGroup(todos));
        benchmark::DoNotOptimize(statistics::getStatsForRange(todos, year, today));
        benchmark::DoNotOptimize(statistics::chartSeries(todos, year, today));
        benchmark::DoNotOptimize(statistics::getCompletedTodos(todos));
        benchmark::DoNotOptimize(statistics::getTagStatistics(todos, store.allTags()));
    }
}

void BM_YearPage(benchmark::State &state)
{
    timeYearPage(state, fixture().store);
}

void BM_YearPageTenYears(benchmark::State &state)
{
    timeYearPage(state, tenYears().store);
}

void BM_MonthSeries(benchmark::State &state)
{
    const TodoProvider &store = fixture().store;
    const RangeState month { TimeRange::month };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            statistics::chartSeries(store.todos(), month, store.clock().today()));
}

// Repetitions(5) makes the reporter keep the median of the five runs as this benchmark's figure.
BENCHMARK(BM_YearPage)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_MonthSeries)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_YearPageTenYears)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runAndReport(argc, argv, [](const bench::Timings &t) {
        // The factor 1e3 turns seconds into milliseconds. A second figure, stats_year_all_cpu_ms,
        // is printed for CPU time.
        bench::printTimingFigures(t, "stats_year_all_ms", "BM_YearPage", 1e3, "ms");
        bench::printTimingFigures(t, "stats_month_series_ms", "BM_MonthSeries", 1e3, "ms");
        bench::printTimingFigures(t, "stats_year_all_ms_10y", "BM_YearPageTenYears", 1e3, "ms");
    });
}
