#include "app_window.h"
#include "figures.h"
#include "shared_fixture.h"
#include "todo_file_fixture.h"

#include "providers/todo_provider.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr int kTodoCount = 10'000;

// The program's window over 10,000 realistic to-dos, with the home page showing.
struct StatisticsFixture : bench::SharedFixture<StatisticsFixture>
{
    StatisticsFixture()
    {
        if (app.window())
            stack = app.window()->findChild<QQuickItem *>(QStringLiteral("pageStack"));
    }

    bool ready() const { return window && stack && todos->todos().size() == kTodoCount; }

    bool waitForFrame() { return app.waitForFrame(); }

    QQuickItem *currentPage() const { return stack->property("currentItem").value<QQuickItem *>(); }

    // From asking for the page to the frame that shows it, nothing when none came; the page
    // stays open.
    std::optional<bench::Span> open()
    {
        const bench::SpanTimer timer;
        QMetaObject::invokeMethod(window, "openPage", Q_ARG(QVariant, QStringLiteral("statistics")),
            Q_ARG(QVariant, QVariant()));
        if (!waitForFrame())
            return std::nullopt;
        return timer.elapsed();
    }

    // Back to the home page, once the transition has ended and the page is gone.
    void close()
    {
        QMetaObject::invokeMethod(currentPage(), "back");
        while (stack->property("busy").toBool() || stack->property("depth").toInt() > 1)
            waitForFrame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        waitForFrame();
    }

    // From a change to the next frame, nothing when none came.
    template <typename Change> std::optional<bench::Span> frameAfter(Change change)
    {
        const bench::SpanTimer timer;
        change();
        if (!waitForFrame())
            return std::nullopt;
        return timer.elapsed();
    }

    bench::TodoFileFixture file { kTodoCount };
    // Loaded before the window, as the program does, so the first frame shows the to-dos.
    std::unique_ptr<TodoProvider> todos = [this] {
        auto store = std::make_unique<TodoProvider>(file.clock, file.folder());
        store->loadTodos();
        return store;
    }();
    bench::AppWindow app { *todos, file.clock, file.documents.path() };
    QQuickWindow *window = app.window();
    QQuickItem *stack = nullptr;
};

// The item of that name under `root` in the visual tree, which also holds what repeaters and
// loaders made.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The first opening of the page in a run: its QML types are created for the first time.
void BM_StatsFirstOpenFrame(benchmark::State &state)
{
    StatisticsFixture &fixture = StatisticsFixture::instance();
    if (!fixture.ready()) {
        state.SkipWithError("the window did not come up with the to-dos");
        return;
    }
    for (auto _ : state) {
        const std::optional<bench::Span> span = fixture.open();
        if (!span) {
            state.SkipWithError("no frame after opening");
            return;
        }
        state.SetIterationTime(span->wall);
        bench::recordSpan("BM_StatsFirstOpenFrame", *span);
        fixture.close();
    }
}

void BM_StatsOpenFrame(benchmark::State &state)
{
    StatisticsFixture &fixture = StatisticsFixture::instance();
    for (auto _ : state) {
        const std::optional<bench::Span> span = fixture.open();
        if (!span) {
            state.SkipWithError("no frame after opening");
            return;
        }
        state.SetIterationTime(span->wall);
        bench::recordSpan("BM_StatsOpenFrame", *span);
        fixture.close();
    }
}

// From pressing a range chip, cycling 近7天, 近30天, 近12月, to the frame that shows the range,
// with the summary and the focus chart in view.
void BM_StatsRangeFrame(benchmark::State &state)
{
    StatisticsFixture &fixture = StatisticsFixture::instance();
    if (!fixture.open()) {
        state.SkipWithError("no frame after opening");
        return;
    }
    QQuickItem *page = fixture.currentPage();
    auto *list = page->findChild<QQuickItem *>(QStringLiteral("chartsList"));
    QList<QObject *> chips;
    for (const char *name : { "weekChip", "monthChip", "yearChip" })
        chips.append(page->findChild<QObject *>(QString::fromLatin1(name)));
    if (!list || chips.contains(nullptr)) {
        state.SkipWithError("the charts tab is missing its chips");
        return;
    }
    // The charts sit in the list's header, above its first row.
    list->setProperty("contentY", list->property("originY").toDouble() + 200);
    fixture.waitForFrame();
    double slowest = 0;
    qsizetype next = 1;
    for (auto _ : state) {
        QObject *chip = chips.at(next);
        next = (next + 1) % chips.size();
        const std::optional<bench::Span> span
            = fixture.frameAfter([chip] { QMetaObject::invokeMethod(chip, "clicked"); });
        if (!span) {
            state.SkipWithError("no frame after the range changed");
            return;
        }
        slowest = std::max(slowest, span->wall);
        state.SetIterationTime(span->wall);
        bench::recordSpan("BM_StatsRangeFrame", *span);
    }
    state.counters["slowest_ms"] = slowest * 1e3;
    fixture.close();
}

// From tapping the head of the tag card with the most to-dos to the frame that shows it open.
void BM_StatsTagExpandFrame(benchmark::State &state)
{
    StatisticsFixture &fixture = StatisticsFixture::instance();
    const QList<TagStatistics> tags = fixture.todos->getTagStatistics();
    const auto largest = std::max_element(tags.cbegin(), tags.cend(),
        [](const TagStatistics &a, const TagStatistics &b) { return a.totalTasks < b.totalTasks; });
    if (largest == tags.cend() || !fixture.open()) {
        state.SkipWithError("no tags, or no frame after opening");
        return;
    }
    QQuickItem *page = fixture.currentPage();
    page->findChild<QObject *>(QStringLiteral("statisticsTabs"))->setProperty("currentIndex", 1);
    fixture.waitForFrame();
    auto *list = findItem(page, QStringLiteral("tagsList"));
    QMetaObject::invokeMethod(
        list, "positionViewAtIndex", Q_ARG(int, int(largest - tags.cbegin())), Q_ARG(int, 0));
    fixture.waitForFrame();
    QQuickItem *header = findItem(page, QStringLiteral("tagCard_") + largest->tag);
    if (!header) {
        state.SkipWithError("the largest tag's card is not in view");
        return;
    }
    for (auto _ : state) {
        const std::optional<bench::Span> span
            = fixture.frameAfter([header] { QMetaObject::invokeMethod(header, "clicked"); });
        if (!span) {
            state.SkipWithError("no frame after opening the card");
            return;
        }
        state.SetIterationTime(span->wall);
        bench::recordSpan("BM_StatsTagExpandFrame", *span);
        QMetaObject::invokeMethod(header, "clicked");
        fixture.waitForFrame();
    }
    state.counters["entries"] = largest->totalTasks;
    fixture.close();
}

BENCHMARK(BM_StatsFirstOpenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StatsOpenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StatsRangeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_StatsTagExpandFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return bench::runFrameBenchmarks(
        argc, argv,
        [](const bench::Timings &) {
            bench::printSpanFigures(
                "stats_first_open_frame_ms_10k", "BM_StatsFirstOpenFrame", 1e3, "ms");
            bench::printSpanFigures("stats_open_frame_ms_10k", "BM_StatsOpenFrame", 1e3, "ms");
            bench::printSpanFigures("stats_range_frame_ms_10k", "BM_StatsRangeFrame", 1e3, "ms");
            bench::printSpanFigures(
                "stats_tag_expand_frame_ms_10k", "BM_StatsTagExpandFrame", 1e3, "ms");
        },
        [] { StatisticsFixture::release(); });
}
