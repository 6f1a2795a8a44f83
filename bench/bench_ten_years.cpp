// The program's window over ten years of use: 2,000 to-dos, 300 of them daily habits ticked off
// on every day of the decade (about 60 MB of todos.json).
#include "app_window.h"
#include "figures.h"
#include "longest_stall.h"
#include "shared_fixture.h"
#include "todo_file_fixture.h"

#include "providers/todo_provider.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

// Frames run after the new file is in place, so the store's own work on the written file
// counts as well.
constexpr int kFramesAfterWrite = 5;

struct TenYearsFixture : bench::SharedFixture<TenYearsFixture>
{
    bool ready() const { return window && stack && !todos->todos().isEmpty(); }
    bool waitForFrame() { return app.waitForFrame(); }
    // A frame even when nothing on screen changed.
    bool drawFrame()
    {
        window->update();
        return waitForFrame();
    }

    // From asking for the page to the frame that shows it, nothing when none came; the page
    // stays open.
    std::optional<bench::Span> open(const QString &page)
    {
        const bench::SpanTimer timer;
        QMetaObject::invokeMethod(
            window, "openPage", Q_ARG(QVariant, page), Q_ARG(QVariant, QVariant()));
        if (!waitForFrame())
            return std::nullopt;
        return timer.elapsed();
    }

    // Back to the home page, once the transition has ended and the page is gone.
    bool close()
    {
        QMetaObject::invokeMethod(stack->property("currentItem").value<QObject *>(), "back");
        for (int frame = 0; frame < 200; ++frame) {
            if (!stack->property("busy").toBool() && stack->property("depth").toInt() == 1) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return drawFrame();
            }
            if (!drawFrame())
                return false;
        }
        return false;
    }

    bench::TodoFileFixture file { bench::TodoFileFixture::TenYears {} };
    // Loaded before the window, as the program does, so the first frame shows the to-dos.
    std::unique_ptr<TodoProvider> todos = [this] {
        auto store = std::make_unique<TodoProvider>(file.clock, file.folder());
        store->loadTodos();
        return store;
    }();
    bench::AppWindow app { *todos, file.clock, file.documents.path() };
    QQuickWindow *window = app.window();
    QQuickItem *stack
        = window ? window->findChild<QQuickItem *>(QStringLiteral("pageStack")) : nullptr;
};

// Opens `page` from the home page again and again, each opening to its first frame a sample of
// `measurement`; the first opening, which creates the page's types, is not counted.
void timeOpenings(benchmark::State &state, const std::string &measurement, const QString &page)
{
    TenYearsFixture &fixture = TenYearsFixture::instance();
    if (!fixture.ready() || !fixture.open(page) || !fixture.close()) {
        state.SkipWithError("the window did not come up with the page");
        return;
    }
    for (auto _ : state) {
        const std::optional<bench::Span> span = fixture.open(page);
        if (!span) {
            state.SkipWithError("no frame after opening");
            return;
        }
        state.SetIterationTime(span->wall);
        bench::recordSpan(measurement, *span);
        if (!fixture.close()) {
            state.SkipWithError("the page did not close");
            return;
        }
    }
}

void BM_TenYearsStatsOpenFrame(benchmark::State &state)
{
    timeOpenings(state, "BM_TenYearsStatsOpenFrame", QStringLiteral("statistics"));
}

void BM_TenYearsCalendarOpenFrame(benchmark::State &state)
{
    timeOpenings(state, "BM_TenYearsCalendarOpenFrame", QStringLiteral("calendar"));
}

// The file's identity on disk: a save puts a new file in its place.
ino_t inodeOf(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The longest the UI thread went without a turn of its event loop while the window drew frame
// after frame and the whole file was saved, from asking for the save until the new file was in
// place and a few frames more.
void BM_TenYearsSaveUiFrame(benchmark::State &state)
{
    TenYearsFixture &fixture = TenYearsFixture::instance();
    if (!fixture.ready()) {
        state.SkipWithError("the window did not come up with the to-dos");
        return;
    }
    QQuickWindow *window = fixture.window;
    const QString path = fixture.file.documents.filePath(QStringLiteral("Mivora/todos.json"));
    for (auto _ : state) {
        const ino_t before = inodeOf(path);
        QEventLoop loop;
        int framesAfterWrite = 0;
        const auto redraw = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (framesAfterWrite > 0 || inodeOf(path) != before)
                ++framesAfterWrite;
            if (framesAfterWrite > kFramesAfterWrite)
                loop.quit();
            window->update();
        });
        QTimer::singleShot(60'000, &loop, [&loop] { loop.exit(1); });
        bench::LongestStall stall;
        stall.start();
        window->update();
        fixture.todos->saveTodos();
        const bool timedOut = loop.exec() != 0;
        const bench::Span longest = stall.stop();
        QObject::disconnect(redraw);
        fixture.todos->waitForWrites();
        if (timedOut) {
            state.SkipWithError("the save did not finish");
            return;
        }
        state.SetIterationTime(longest.wall);
        bench::recordSpan("BM_TenYearsSaveUiFrame", longest);
    }
}

BENCHMARK(BM_TenYearsStatsOpenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_TenYearsCalendarOpenFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
BENCHMARK(BM_TenYearsSaveUiFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runFrameBenchmarks(
        argc, argv,
        [](const bench::Timings &) {
            bench::printSpanFigures(
                "stats_open_frame_ms_10y", "BM_TenYearsStatsOpenFrame", 1e3, "ms");
            bench::printSpanFigures(
                "calendar_open_frame_ms_10y", "BM_TenYearsCalendarOpenFrame", 1e3, "ms");
            bench::printSpanFigures("save_ui_frame_ms_10y", "BM_TenYearsSaveUiFrame", 1e3, "ms");
        },
        [] { TenYearsFixture::release(); });
}
