#include "figures.h"
#include "todo_file_fixture.h"

#include "models/todo_files.h"
#include "providers/day_todo_model.h"
#include "providers/todo_provider.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>

#include <boost/json.hpp>

namespace {

constexpr int kTodoCount = 10'000;
constexpr int kTenYearTodoCount = 2'000; // the habits last

bench::TodoFileFixture &fixture()
{
    static bench::TodoFileFixture instance(kTodoCount);
    return instance;
}

bench::TodoFileFixture &tenYears()
{
    static bench::TodoFileFixture instance(bench::TodoFileFixture::TenYears {});
    return instance;
}

void BM_ParseOnly(benchmark::State &state)
{
    const QByteArray &bytes = fixture().bytes;
    for (auto _ : state) {
        QFile file(fixture().documents.path() + QStringLiteral("/Mivora/todos.json"));
        file.open(QIODevice::ReadOnly);
        const QByteArray read = file.readAll();
        benchmark::DoNotOptimize(
            boost::json::parse(boost::json::string_view(read.constData(), size_t(read.size()))));
    }
    state.counters["bytes"] = double(bytes.size());
}

void BM_Load(benchmark::State &state)
{
    TodoProvider store(fixture().clock, fixture().folder());
    for (auto _ : state)
        store.loadTodos();
    if (store.todos().size() != kTodoCount)
        state.SkipWithError("load failed");
}

// Ticking the to-do at `index` off or back on, on the UI thread; its save runs on the writer's
// thread and is waited for outside the timing.
void timeToggle(benchmark::State &state, const bench::TodoFileFixture &file, qsizetype index)
{
    TodoProvider store(file.clock, file.folder());
    store.loadTodos();
    const QString id = store.todos().at(index).id;
    const LocalDateTime day = file.clock.now().day();
    for (auto _ : state) {
        store.toggleTodoStatus(id, day);
        state.PauseTiming();
        store.waitForWrites();
        state.ResumeTiming();
    }
}

void BM_ToggleOnUiThread(benchmark::State &state)
{
    timeToggle(state, fixture(), kTodoCount / 2);
}

void BM_ToggleOnUiThreadTenYears(benchmark::State &state)
{
    // A daily habit with ten years of ticks, the change such a user makes every day.
    timeToggle(state, tenYears(), kTenYearTodoCount - 1);
}

void BM_FilteredTodos(benchmark::State &state)
{
    TodoProvider store(fixture().clock, fixture().folder());
    store.loadTodos();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.filteredTodos());
}

// From asking for a save to the file written, most of it on the writer's thread.
void timeSave(benchmark::State &state, const bench::TodoFileFixture &file)
{
    TodoProvider store(file.clock, file.folder());
    store.loadTodos();
    for (auto _ : state) {
        store.saveTodos();
        store.waitForWrites();
    }
}

void BM_SaveWholeFile(benchmark::State &state)
{
    timeSave(state, fixture());
}

void BM_SaveTenYears(benchmark::State &state)
{
    timeSave(state, tenYears());
    state.counters["bytes"] = double(tenYears().bytes.size());
}

// A sync tool replaces todos.json with a version in which one to-do of the home list has a
// new title: from the rename, which raises the file event, to the store's announcement and the
// home list's row updated.
void BM_ExternalMerge(benchmark::State &state)
{
    const QString path = fixture().documents.path() + QStringLiteral("/Mivora/todos.json");
    QFile::remove(path);
    QFile original(path);
    original.open(QIODevice::WriteOnly);
    original.write(fixture().bytes);
    original.close();
    TodoProvider store(fixture().clock, fixture().folder());
    store.loadTodos();
    store.watchFiles();
    const qsizetype changed = store.filteredIndexes().first();
    const QString incoming = path + QStringLiteral(".sync");
    int round = 0;
    for (auto _ : state) {
        QList<Todo> outside = store.todos();
        outside[changed].title = QStringLiteral("从别处改过 %1").arg(++round);
        QFile file(incoming);
        file.open(QIODevice::WriteOnly);
        file.write(todo_files::encodeTodos(outside));
        file.close();

        QEventLoop loop;
        bool updated = false;
        const auto connection
            = QObject::connect(store.dayTodos(), &DayTodoModel::dataChanged, &loop, [&] {
                  updated = true;
                  loop.quit();
              });
        QTimer::singleShot(5'000, &loop, &QEventLoop::quit);
        QElapsedTimer elapsed;
        elapsed.start();
        std::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(path).constData());
        loop.exec();
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
        QObject::disconnect(connection);
        if (!updated || store.todos().at(changed).title != outside.at(changed).title) {
            state.SkipWithError("the outside change did not reach the home list");
            break;
        }
    }
}

// Each figure is the median of its repetitions, which a burst of other work on the machine
// moves less than it moves a mean.
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Repetitions(3);
// Every toggle waits, untimed, for its save; a fixed count keeps the run short.
BENCHMARK(BM_ToggleOnUiThread)->Unit(benchmark::kMicrosecond)->Iterations(40)->Repetitions(3);
BENCHMARK(BM_FilteredTodos)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_SaveWholeFile)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_ExternalMerge)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(3);
BENCHMARK(BM_ToggleOnUiThreadTenYears)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10)
    ->Repetitions(3);
BENCHMARK(BM_SaveTenYears)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runAndReport(argc, argv, [](const bench::Timings &t) {
        bench::printFigure("load_10k_ms", t.at("BM_Load") * 1e3, "ms");
        bench::printFigure("load_vs_parse_ratio", t.at("BM_Load") / t.at("BM_ParseOnly"), "x");
        bench::printTimingFigures(t, "change_ui_ms_10k", "BM_ToggleOnUiThread", 1e3, "ms");
        bench::printFigure("filtered_todos_10k_us", t.at("BM_FilteredTodos") * 1e6, "us");
        bench::printFigure("save_10k_ms", t.at("BM_SaveWholeFile") * 1e3, "ms");
        bench::printFigure("external_merge_ms_10k", t.at("BM_ExternalMerge") * 1e3, "ms");
        bench::printTimingFigures(t, "change_ui_ms_10y", "BM_ToggleOnUiThreadTenYears", 1e3, "ms");
        bench::printFigure("save_10y_ms", t.at("BM_SaveTenYears") * 1e3, "ms");
    });
}
