#include "figures.h"
#include "todo_fixtures.h"

#include "models/todo_files.h"
#include "platform/clock.h"
#include "providers/statistics.h"
#include "providers/statistics_series.h"
#include "providers/todo_provider.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kTodoCount = 10'000;

class StandingClock final : public Clock
{
public:
    LocalDateTime now() const override { return LocalDateTime(2026, 6, 15, 10, 0); }
};

// A store loaded from a file of realistic to-dos, as the statistics page finds it.
struct Fixture
{
    Fixture()
    {
        QDir().mkpath(documents.path() + QStringLiteral("/Mivora"));
        QFile file(documents.path() + QStringLiteral("/Mivora/todos.json"));
        file.open(QIODevice::WriteOnly);
        file.write(todo_files::encodeTodos(bench::makeRealisticTodos(kTodoCount, clock.today())));
        file.close();
        store.loadTodos();
    }

    QTemporaryDir documents;
    StandingClock clock;
    TodoProvider store{clock, DataFolder([path = documents.path()] { return path; })};
};

Fixture &fixture()
{
    static Fixture instance;
    if (instance.store.todos().size() != kTodoCount)
        qFatal("the statistics fixture did not load");
    return instance;
}

// Everything one render of the charts and tags tabs asks for, for the year range.
void BM_YearPage(benchmark::State &state)
{
    const TodoProvider &store = fixture().store;
    const RangeState year{TimeRange::year};
    for (auto _ : state) {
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

void BM_MonthSeries(benchmark::State &state)
{
    const TodoProvider &store = fixture().store;
    const RangeState month{TimeRange::month};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            statistics::chartSeries(store.todos(), month, store.clock().today()));
}

BENCHMARK(BM_YearPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthSeries)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runAndReport(argc, argv, [](const bench::Timings &t) {
        bench::printFigure("stats_year_all_ms", t.at("BM_YearPage") * 1e3, "ms");
        bench::printFigure("stats_month_series_ms", t.at("BM_MonthSeries") * 1e3, "ms");
    });
}
