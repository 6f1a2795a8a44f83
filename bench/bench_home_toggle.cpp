#include "figures.h"
#include "todo_file_fixture.h"
#include "todo_fixtures.h"

#include "app_window.h"
#include "models/todo_files.h"
#include "providers/todo_provider.h"
#include "shared_fixture.h"
#include "storage/data_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

constexpr int kTodoCount = 10'000;
constexpr int kTodosOnSelectedDay = 20;
constexpr int kTodosOnLongDay = 500;
constexpr int kScrollStep = 120; // about one wheel notch
constexpr int kFocusMinutes = 180; // longer than any run of ticks, so no session completes

// Realistic to-dos, moved about so that exactly kTodosOnSelectedDay of them show on `day`:
// the rest of those that would show there start the day after instead.
QList<Todo> todosWithBusyDay(QDate day)
{
    QList<Todo> todos = bench::makeRealisticTodos(kTodoCount, day);
    int shown = 0;
    for (Todo &todo : todos) {
        if (!isTodoOnDate(todo, day))
            continue;
        if (shown < kTodosOnSelectedDay)
            ++shown;
        else
            todo.taskDate = LocalDateTime(day.addDays(1));
    }
    for (Todo &todo : todos) {
        if (shown == kTodosOnSelectedDay)
            break;
        if (todo.repeatRule == RepeatRule::none && !isTodoOnDate(todo, day)) {
            todo.taskDate = LocalDateTime(day);
            ++shown;
        }
    }
    return todos;
}

// A day before every to-do's task date, so nothing repeats into it, filled with
// kTodosOnLongDay one-off to-dos that do not show on `busyDay`.
QDate fillLongDay(QList<Todo> &todos, QDate busyDay)
{
    const QDate longDay = busyDay.addYears(-3);
    int shown = 0;
    for (Todo &todo : todos) {
        if (shown == kTodosOnLongDay)
            break;
        if (todo.repeatRule == RepeatRule::none && !isTodoOnDate(todo, busyDay)) {
            todo.taskDate = LocalDateTime(longDay);
            ++shown;
        }
    }
    return longDay;
}

// The to-do store as main makes it, over a todos.json in `documents` of 10,000 realistic
// to-dos with a busy day today and a long day three years ago.
std::unique_ptr<TodoProvider> busyStore(
    const QTemporaryDir &documents, const Clock &clock, QDate &longDay)
{
    QDir().mkpath(documents.filePath(QStringLiteral("Mivora")));
    QFile file(documents.filePath(QStringLiteral("Mivora/todos.json")));
    file.open(QIODevice::WriteOnly);
    QList<Todo> all = todosWithBusyDay(clock.today());
    longDay = fillLongDay(all, clock.today());
    file.write(todo_files::encodeTodos(all));
    file.close();

    auto todos = std::make_unique<TodoProvider>(
        clock, DataFolder([path = documents.path()] { return path; }));
    todos->loadTodos();
    return todos;
}

struct HomeFixture : bench::SharedFixture<HomeFixture>
{
    bool waitForFrame() { return app.waitForFrame(); }

    QTemporaryDir documents;
    bench::StandingClock clock;
    QDate longDay;
    std::unique_ptr<TodoProvider> todos = busyStore(documents, clock, longDay);
    bench::AppWindow app { *todos, clock, documents.path() };
    QQuickWindow *window = app.window();
};

// Shows the busy day on the home page and returns the id of its first to-do, whose card is on
// screen; nothing, with the benchmark marked failed, when the page did not come up with it.
std::optional<QString> showBusyDay(HomeFixture &home, benchmark::State &state)
{
    home.todos->setSelectedDate(home.clock.today());
    home.waitForFrame();
    const QList<Todo> shown = home.todos->filteredTodos();
    if (!home.window || shown.size() != kTodosOnSelectedDay) {
        state.SkipWithError("the home page did not come up with the busy day");
        return std::nullopt;
    }
    return shown.first().id;
}

// From ticking a to-do off on the home page to the frame that shows it.
void BM_HomeToggleFrame(benchmark::State &state)
{
    HomeFixture &home = HomeFixture::instance();
    const std::optional<QString> first = showBusyDay(home, state);
    if (!first)
        return;
    // On screen, so the change has to be drawn.
    const QString id = *first;
    const LocalDateTime day = home.todos->selectedDate();
    for (auto _ : state) {
        const bench::SpanTimer timer;
        home.todos->toggleTodoStatus(id, day);
        if (!home.waitForFrame()) {
            state.SkipWithError("no frame after the change");
            return;
        }
        const bench::Span span = timer.elapsed();
        state.SetIterationTime(span.wall);
        bench::recordSpan("BM_HomeToggleFrame", span);
        home.todos->waitForWrites();
    }
}

// One frame of scrolling a day of 500 to-dos by a wheel notch, cards entering the view.
void BM_HomeScrollFrame(benchmark::State &state)
{
    HomeFixture &home = HomeFixture::instance();
    home.todos->setSelectedDate(home.longDay);
    home.waitForFrame();
    auto *list = home.window->findChild<QQuickItem *>(QStringLiteral("todoListView"));
    if (!list || home.todos->filteredTodos().size() != kTodosOnLongDay) {
        state.SkipWithError("the home page did not come up with the long day");
        return;
    }
    double slowest = 0;
    for (auto _ : state) {
        const double end
            = list->property("contentHeight").toDouble() - list->property("height").toDouble();
        double next = list->property("contentY").toDouble() + kScrollStep;
        if (next > end)
            next = 0;
        const bench::SpanTimer timer;
        list->setProperty("contentY", next);
        if (!home.waitForFrame()) {
            state.SkipWithError("no frame after scrolling");
            return;
        }
        const bench::Span span = timer.elapsed();
        slowest = std::max(slowest, span.wall);
        state.SetIterationTime(span.wall);
        bench::recordSpan("BM_HomeScrollFrame", span);
    }
    state.counters["slowest_ms"] = slowest * 1e3;
}

// The UI thread's work for one tick of a running focus session while the home page shows the
// focusing to-do's card: the store's tick and everything the page does in answer before its
// next frame (bindings, posted events), not the drawing of that frame.
void BM_FocusTickUi(benchmark::State &state)
{
    HomeFixture &home = HomeFixture::instance();
    const std::optional<QString> first = showBusyDay(home, state);
    if (!first)
        return;
    // On screen, so its banner is too.
    home.todos->initFocusSession(*first, kFocusMinutes);
    home.todos->startFocusTimer();
    home.waitForFrame();
    for (auto _ : state) {
        const bench::SpanTimer timer;
        home.todos->focusTick();
        QCoreApplication::sendPostedEvents();
        const bench::Span span = timer.elapsed();
        state.SetIterationTime(span.wall);
        bench::recordSpan("BM_FocusTickUi", span);
        if (!home.waitForFrame()) {
            state.SkipWithError("no frame after the tick");
            return;
        }
    }
    home.todos->endFocusEarly();
    home.todos->waitForWrites();
}

BENCHMARK(BM_HomeToggleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_HomeScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK(BM_FocusTickUi)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace

int main(int argc, char **argv)
{
    return bench::runFrameBenchmarks(
        argc, argv,
        [](const bench::Timings &) {
            bench::printSpanFigures("home_toggle_frame_ms_10k", "BM_HomeToggleFrame", 1e3, "ms");
            bench::printSpanFigures("home_scroll_frame_ms_500", "BM_HomeScrollFrame", 1e3, "ms");
            bench::printSpanFigures("focus_tick_ui_us_10k", "BM_FocusTickUi", 1e6, "us");
        },
        [] { HomeFixture::release(); });
}
