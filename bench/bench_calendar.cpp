/*
 * Times the calendar page of the real window over 10,000 to-dos: opening it to its first frame,
 * paging the month and week views to each next frame, and the plain grouping of to-dos into a
 * month grid's days. One shared CalendarFixture holds the window for every benchmark, and each
 * frame benchmark leaves it back on the home page through settle and closeCalendar. Frame spans
 * are recorded by name and printed by main's report.
 */
#include "figures.h"
#include "todo_file_fixture.h"

#include "app_window.h"
#include "providers/todo_provider.h"
#include "screens/calendar/rules/calendar_position.h"
#include "screens/calendar/rules/calendar_todos.h"
#include "shared_fixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr int kTodoCount = 10'000;
// kOpens is the open benchmark's iteration count; the each-way counts are how many pages a flip
// run goes before turning back.
constexpr int kOpens = 15;
constexpr int kMonthsEachWay = 24;
constexpr int kWeeksEachWay = 104;

// The to-do store as main makes it, its file read.
std::unique_ptr<TodoProvider> loadedStore(const bench::TodoFileFixture &file)
{
    auto todos = std::make_unique<TodoProvider>(file.clock, file.folder());
    todos->loadTodos();
    return todos;
}

// The program's window over a store of 10,000 realistic to-dos, on the home page.
struct CalendarFixture : bench::SharedFixture<CalendarFixture>
{
    bool waitForFrame() { return app.waitForFrame(); }

    QQuickItem *pageStack() const
    {
        return window->findChild<QQuickItem *>(QStringLiteral("pageStack"));
    }

    // Lets the page stack finish its transition, one frame at a time.
    bool settle()
    {
        // At most 200 frames, so a transition that never ends fails instead of hanging; busy is
        // read before each wait, so an idle stack returns at once.
        for (int frame = 0; frame < 200; ++frame) {
            if (!pageStack()->property("busy").toBool())
                return true;
            if (!waitForFrame())
                return false;
        }
        return false;
    }

    void openCalendar()
    {
        // openPage is called by name on the root window, so its arguments go as QVariant; the
        // second is an empty value.
        QMetaObject::invokeMethod(window, "openPage", Q_ARG(QVariant, QStringLiteral("calendar")),
            Q_ARG(QVariant, QVariant()));
    }

    QObject *calendarScreen() const
    {
        return window->findChild<QObject *>(QStringLiteral("calendarScreen"));
    }

    // Back to the home page, the way the back arrow goes.
    bool closeCalendar()
    {
        if (QObject *screen = calendarScreen())
            QMetaObject::invokeMethod(screen, "back");
        // A depth of 1 means only the home page is left on the stack.
        return settle() && pageStack()->property("depth").toInt() == 1;
    }

    // Declared in this order so the to-do file exists before the store reads it, and the store
    // before the window is built over it; `window` is null when Main.qml did not load.
    bench::TodoFileFixture file { kTodoCount };
    std::unique_ptr<TodoProvider> todos = loadedStore(file);
    bench::AppWindow app { *todos, file.clock, file.documents.path() };
    QQuickWindow *window = app.window();
};

// From asking for the calendar page to the first frame that shows it.
void BM_CalendarOpenFrame(benchmark::State &state)
{
    CalendarFixture &app = CalendarFixture::instance();
    // Without a window, or with fewer than kTodoCount to-dos loaded, no figures are taken.
    if (!app.window || app.todos->todos().size() != kTodoCount) {
        state.SkipWithError("the window did not come up with the to-dos");
        return;
    }
    for (auto _ : state) {
        const bench::SpanTimer timer;
        app.openCalendar();
        if (!app.calendarScreen() || !app.waitForFrame()) {
            state.SkipWithError("the calendar did not open");
            return;
        }
        // Only the span from asking to the first frame is timed; settling and closing fall outside
        // it, so each iteration starts again from the home page.
        const bench::Span span = timer.elapsed();
        state.SetIterationTime(span.wall);
        bench::recordSpan("BM_CalendarOpenFrame", span);
        if (!app.settle() || !app.closeCalendar()) {
            state.SkipWithError("the calendar did not close");
            return;
        }
    }
}

// From paging the open calendar to the next frame: `eachWay` pages on, then as many back; each
// frame is a sample of `measurement`.
void flipFrames(benchmark::State &state, const std::string &measurement, bool weekView, int eachWay)
{
    CalendarFixture &app = CalendarFixture::instance();
    app.openCalendar();
    QObject *calendar = app.window->findChild<QObject *>(QStringLiteral("calendarPage"));
    if (!calendar || !app.settle()) {
        state.SkipWithError("the calendar did not open");
        return;
    }
    // The week view is switched once before timing, and the frame after it is drawn outside any
    // span.
    if (weekView)
        QMetaObject::invokeMethod(calendar, "toggleView");
    app.waitForFrame();
    double slowest = 0;
    int flips = 0;
    for (auto _ : state) {
        // Direction turns every `eachWay` iterations: with 24 months, flips 0–23 go forward, 24–47
        // back, 48–71 forward and 72–95 back, so the 96 registered iterations end on the starting
        // month; weeks go 104 on and 104 back.
        const int step = (flips / eachWay) % 2 == 0 ? 1 : -1;
        ++flips;
        const bench::SpanTimer timer;
        QMetaObject::invokeMethod(calendar, "page", Q_ARG(int, step));
        if (!app.waitForFrame()) {
            state.SkipWithError("no frame after paging");
            return;
        }
        const bench::Span span = timer.elapsed();
        slowest = std::max(slowest, span.wall);
        state.SetIterationTime(span.wall);
        bench::recordSpan(measurement, span);
    }
    state.counters["slowest_ms"] = slowest * 1e3;
    app.closeCalendar();
}

void BM_CalendarMonthFlipFrame(benchmark::State &state)
{
    flipFrames(state, "BM_CalendarMonthFlipFrame", false, kMonthsEachWay);
}

void BM_CalendarWeekFlipFrame(benchmark::State &state)
{
    flipFrames(state, "BM_CalendarWeekFlipFrame", true, kWeeksEachWay);
}

// The lists of the 42 days of a month grid, from one pass over the to-dos.
void BM_CalendarMonthDays(benchmark::State &state)
{
    const QList<Todo> &todos = CalendarFixture::instance().todos->todos();
    // The grid's first shown day for the fixture clock's today, the start of the kGridDays span
    // passed below.
    const QDate first
        = calendar::buildCalendarGrid(CalendarFixture::instance().file.clock.today()).front();
    for (auto _ : state)
        benchmark::DoNotOptimize(calendar::todosOfDays(first, calendar::kGridDays, todos));
}

// Frame benchmarks use their own span as iteration time with fixed counts; the month-days one lets
// the library pick its iterations, repeated 5 times.
BENCHMARK(BM_CalendarOpenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kOpens);
BENCHMARK(BM_CalendarMonthFlipFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4 * kMonthsEachWay);
BENCHMARK(BM_CalendarWeekFlipFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2 * kWeeksEachWay);
BENCHMARK(BM_CalendarMonthDays)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runFrameBenchmarks(
        argc, argv,
        [](const bench::Timings &t) {
            bench::printSpanFigures(
                "calendar_open_frame_ms_10k", "BM_CalendarOpenFrame", 1e3, "ms");
            bench::printSpanFigures(
                "calendar_month_flip_frame_ms_10k", "BM_CalendarMonthFlipFrame", 1e3, "ms");
            bench::printSpanFigures(
                "calendar_week_flip_frame_ms_10k", "BM_CalendarWeekFlipFrame", 1e3, "ms");
            bench::printFigure(
                "calendar_month_days_us_10k", t.at("BM_CalendarMonthDays") * 1e6, "us");
        },
        [] { CalendarFixture::release(); });
}
