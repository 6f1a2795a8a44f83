#include "figures.h"
#include "longest_stall.h"
#include "todo_file_fixture.h"
#include "todo_fixtures.h"

#include "app_window.h"
#include "models/todo_files.h"
#include "providers/todo_provider.h"
#include "screens/settings/ics_transfer.h"
#include "shared_fixture.h"
#include "storage/data_folder.h"
#include "sync/ics_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int kTodoCount = 10'000;

struct ImportFixture : bench::SharedFixture<ImportFixture>
{
    ImportFixture()
    {
        QDir().mkpath(documents.filePath(QStringLiteral("Mivora")));
        QFile stored(documents.filePath(QStringLiteral("Mivora/todos.json")));
        stored.open(QIODevice::WriteOnly);
        stored.write(todo_files::encodeTodos(bench::makeRealisticTodos(kTodoCount, clock.today())));
        stored.close();
        // The store reads the file only after it has been written and closed, so it loads all
        // 10,000.
        todos->loadTodos();
        // Another 10,000, with ids of their own, to come in.
        QFile file(icsPath);
        file.open(QIODevice::WriteOnly);
        file.write(ics_file::encode(bench::makeRealisticTodos(kTodoCount, clock.today(), 7),
            { QDateTime(clock.today(), QTime(12, 0), Qt::UTC) }));
    }

    QTemporaryDir documents;
    bench::StandingClock clock;
    // Members are built in declaration order, so the store exists before `app`, which takes it by
    // reference.
    std::unique_ptr<TodoProvider> todos = std::make_unique<TodoProvider>(
        clock, DataFolder([path = documents.path()] { return path; }));
    QString icsPath = documents.filePath(QStringLiteral("import.ics"));
    bench::AppWindow app { *todos, clock, documents.path() };
};

// The longest stretch the UI thread spends away from its event loop, frames drawn included,
// from choosing the file to the frame after the to-dos came in: a window that is redrawn
// all the while, as while its progress indicator turns.
void BM_IcsImportLongestFrame(benchmark::State &state)
{
    ImportFixture &fixture = ImportFixture::instance();
    QQuickWindow *window = fixture.app.window();
    if (!window) {
        state.SkipWithError("the window did not load");
        return;
    }
    IcsTransfer transfer;
    transfer.setStore(fixture.todos.get());
    double longest = 0;
    for (auto _ : state) {
        QEventLoop loop;
        bool finished = false;
        const auto done
            = QObject::connect(&transfer, &IcsTransfer::finished, &loop, [&] { finished = true; });
        // Each swapped frame asks for the next, keeping the window drawing throughout; the loop
        // ends on the first frame after `finished`, so that frame is inside the measured span.
        const auto redraw = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (finished)
                loop.quit();
            window->requestUpdate();
        });
        bench::LongestStall stall;
        stall.start();
        // Starts the chain of frames before the import begins.
        window->requestUpdate();
        transfer.importFrom(QUrl::fromLocalFile(fixture.icsPath));
        // Exits with 1, so `exec` returns nonzero and the run counts as timed out.
        QTimer::singleShot(60'000, &loop, [&loop] { loop.exit(1); });
        const bool timedOut = loop.exec() != 0;
        const bench::Span slowest = stall.stop();
        // Frames and signals during the untimed undo no longer reach these handlers.
        QObject::disconnect(done);
        QObject::disconnect(redraw);
        // A whole import leaves 10,000 stored plus 10,000 imported, 20,000 in all.
        if (timedOut || fixture.todos->todos().size() != 2 * kTodoCount) {
            state.SkipWithError("the import did not come in");
            return;
        }
        state.SetIterationTime(slowest.wall);
        bench::recordSpan("BM_IcsImportLongestFrame", slowest);
        longest = std::max(longest, slowest.wall * 1e3);
        state.PauseTiming();
        // Waiting for the store's writes keeps them out of the next timed import.
        transfer.undoImport();
        fixture.todos->waitForWrites();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
}

// Manual time makes each iteration's figure the slowest stall rather than the whole iteration.
BENCHMARK(BM_IcsImportLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runFrameBenchmarks(
        argc, argv,
        [](const bench::Timings &) {
            bench::printSpanFigures(
                "ics_import_ui_frame_ms_10k", "BM_IcsImportLongestFrame", 1e3, "ms");
        },
        [] { ImportFixture::release(); });
}
