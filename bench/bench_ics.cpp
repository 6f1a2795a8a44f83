/*
 * Times ICS export and import of 10,000 realistic to-dos. The to-do list and its exported text are
 * each built once in function statics, and both benchmarks call them before their loops so that
 * the building falls outside the timed part.
 */
#include "figures.h"
#include "todo_fixtures.h"

#include "sync/ics_file.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int kTodoCount = 10'000;
const QDate kToday(2025, 3, 7);

const QList<Todo> &todos()
{
    static const QList<Todo> list = bench::makeRealisticTodos(kTodoCount, kToday);
    return list;
}

todo_vtodo::WriteContext writeContext()
{
    // A fixed write time of noon UTC on kToday, so every export run writes the same text.
    return { QDateTime(kToday, QTime(12, 0), Qt::UTC) };
}

const QByteArray &exported()
{
    static const QByteArray text = ics_file::encode(todos(), writeContext());
    return text;
}

void BM_IcsExport(benchmark::State &state)
{
    todos();
    for (auto _ : state)
        benchmark::DoNotOptimize(ics_file::encode(todos(), writeContext()));
    state.counters["bytes"] = double(exported().size());
}

void BM_IcsImport(benchmark::State &state)
{
    const todo_vtodo::ReadContext context { LocalDateTime(kToday, 0) };
    exported();
    for (auto _ : state) {
        const auto decoded = ics_file::decode(exported(), context);
        // std::get throws if decode gave back anything but a Decoded; every to-do must come back
        // for the run to count.
        if (std::get<ics_file::Decoded>(decoded).todos.size() != kTodoCount)
            state.SkipWithError("a to-do did not come back");
    }
}

BENCHMARK(BM_IcsExport)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_IcsImport)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runAndReport(argc, argv, [](const bench::Timings &t) {
        bench::printFigure("ics_export_10k_ms", t.at("BM_IcsExport") * 1e3, "ms");
        bench::printFigure("ics_import_10k_ms", t.at("BM_IcsImport") * 1e3, "ms");
    });
}
