#include "app_window.h"
#include "figures.h"
#include "shared_fixture.h"
#include "thread_cpu.h"
#include "todo_file_fixture.h"

#include "models/kanban_file.h"
#include "providers/todo_provider.h"
#include "screens/kanban/rules/kanban_colors.h"
#include "storage/data_folder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int kColumnCount = 20;
constexpr int kTasksPerColumn = 50;
constexpr int kDragStep = 8; // pixels per mouse move, a brisk drag
constexpr int kSlotWidth = 324; // a column with the gap before it and its margin
constexpr int kLabelCount = 30;
constexpr int kArchivedCount = 200;
const QString kBusyLabel = QStringLiteral("label-0"); // on every other task: 500 of them

// A full board: 20 columns of 50 tasks, some coloured, most with a description, every other
// one carrying the first of 30 labels and some a second; and 200 archived tasks.
KanbanBoard makeBoard()
{
    const LocalDateTime created(2026, 1, 5, 9, 0);
    KanbanBoard board {
        .id = QStringLiteral("board"), .name = QStringLiteral("我的看板"), .createdAt = created
    };
    for (int c = 0; c < kColumnCount; ++c) {
        const QString columnId = QStringLiteral("column-%1").arg(c);
        KanbanColumn column {
            .id = columnId, .name = QStringLiteral("分组 %1").arg(c), .order = c
        };
        if (c % 3 == 1)
            column.backgroundColor = 0xFFBBDEFB;
        board.columns.append(column);
        for (int t = 0; t < kTasksPerColumn; ++t) {
            KanbanTask task { .id = QStringLiteral("task-%1-%2").arg(c).arg(t),
                .columnId = columnId,
                .title = QStringLiteral("整理第 %1 批需求并同步给设计").arg(t),
                .description
                = t % 4 == 0 ? QString() : QStringLiteral("和设计确认交互细节，补充验收标准。"),
                .order = t,
                .createdAt = created,
                .updatedAt = created };
            if (t % 5 == 0)
                task.backgroundColor = 0xFFFDE68A;
            if (t % 2 == 0)
                task.labelIds.append(kBusyLabel);
            if (t % 3 == 0)
                task.labelIds.append(
                    QStringLiteral("label-%1").arg(1 + (c + t) % (kLabelCount - 1)));
            if (t % 7 == 0)
                task.dueDate = LocalDateTime(2026, 1, 5 + t % 20);
            board.tasks.append(task);
        }
    }
    for (int l = 0; l < kLabelCount; ++l) {
        board.labels.append({ .id = QStringLiteral("label-%1").arg(l),
            .name = QStringLiteral("标签 %1").arg(l),
            .colorValue = kanban_colors::labelPalette().at(l).value_or(0xFF3B82F6) });
    }
    for (int a = 0; a < kArchivedCount; ++a) {
        const QString columnId = QStringLiteral("column-%1").arg(a % kColumnCount);
        board.tasks.append({ .id = QStringLiteral("archived-%1").arg(a),
            .columnId = columnId,
            .title = QStringLiteral("已完成的第 %1 项工作").arg(a),
            .description = a % 2 ? QStringLiteral("验收通过后归档。") : QString(),
            .labelIds = { QStringLiteral("label-%1").arg(a % kLabelCount) },
            .order = kTasksPerColumn + a,
            .createdAt = created,
            .updatedAt = created,
            .isArchived = true,
            .archivedAt = created.addSecs(60 * a),
            .archivedFromColumnId = columnId });
    }
    return board;
}

QQuickItem *findItem(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// The board of 20 columns of 50 tasks in a window of 1280 by 800.
struct BoardFixture : bench::SharedFixture<BoardFixture>
{
    BoardFixture()
    {
        QFile file(writeDataFolder().filePath(QStringLiteral("kanban.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(kanban_file::encodeBoard(makeBoard()));
        file.close();
        todos.loadTodos();
        app = std::make_unique<bench::AppWindow>(todos, clock, documents.path());
        kanban = &app->kanban();
        kanban->loadBoard();
        window = app->window();
        if (window) {
            window->resize(1280, 800);
            waitForFrame();
        }
    }

    QDir writeDataFolder() const
    {
        const QDir folder(documents.filePath(QStringLiteral("Mivora")));
        folder.mkpath(QStringLiteral("."));
        return folder;
    }

    bool waitForFrame() { return app->waitForFrame(); }

    QTemporaryDir documents;
    bench::StandingClock clock;
    TodoProvider todos { clock, DataFolder([path = documents.path()] { return path; }) };
    std::unique_ptr<bench::AppWindow> app;
    KanbanProvider *kanban = nullptr;
    QQuickWindow *window = nullptr;

    // Runs the event loop, frame after frame, until `done` holds.
    bool waitUntil(const std::function<bool()> &done)
    {
        for (int i = 0; i < 500 && !done(); ++i) {
            window->update();
            if (!waitForFrame())
                return false;
        }
        return done();
    }

    QObject *stack() const { return window->findChild<QObject *>(QStringLiteral("pageStack")); }
    QQuickItem *kanbanPage() const { return findItem(window->contentItem(), "kanbanScreen"); }

    bool openBoard()
    {
        QMetaObject::invokeMethod(
            window, "openPage", Q_ARG(QVariant, QStringLiteral("kanban")), Q_ARG(QVariant, {}));
        return waitForFrame();
    }

    bool closeBoard()
    {
        QQuickItem *page = kanbanPage();
        if (!page)
            return false;
        QMetaObject::invokeMethod(page, "back");
        return waitUntil([this] { return !stack()->property("busy").toBool() && !kanbanPage(); });
    }

    // The centre of the `row`-th card of the `column`-th column on screen, in window pixels.
    QPoint cardCentre(int column, int row) const
    {
        QQuickItem *columnItem
            = findItem(window->contentItem(), QStringLiteral("column%1").arg(column));
        QQuickItem *list = columnItem ? findItem(columnItem, QStringLiteral("taskList")) : nullptr;
        if (!list)
            return {};
        QQuickItem *slot = nullptr;
        QMetaObject::invokeMethod(
            list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, slot), Q_ARG(int, row));
        if (!slot)
            return {};
        return slot->mapToScene(QPointF(slot->width() / 2, slot->height() / 2)).toPoint();
    }
};

// From pushing the board page to its first frame.
void BM_KanbanOpenFrame(benchmark::State &state)
{
    BoardFixture &board = BoardFixture::instance();
    if (!board.window) {
        state.SkipWithError("the window did not come up");
        return;
    }
    for (auto _ : state) {
        const bench::SpanTimer timer;
        if (!board.openBoard()) {
            state.SkipWithError("no frame after opening the board");
            return;
        }
        const bench::Span span = timer.elapsed();
        state.SetIterationTime(span.wall);
        bench::recordSpan("BM_KanbanOpenFrame", span);
        if (!board.closeBoard()) {
            state.SkipWithError("the board did not close");
            return;
        }
    }
}

// Opens the board for the benchmarks that work on it and waits until it has settled.
bool openSettledBoard(BoardFixture &board)
{
    if (board.kanbanPage())
        return true;
    return board.openBoard()
        && board.waitUntil([&board] { return !board.stack()->property("busy").toBool(); });
}

// From moving a card between the first two columns to the frame that shows it.
void BM_KanbanMoveFrame(benchmark::State &state)
{
    BoardFixture &board = BoardFixture::instance();
    if (!openSettledBoard(board)) {
        state.SkipWithError("the board did not open");
        return;
    }
    const QString task = QStringLiteral("task-0-1");
    const QString columns[] = { QStringLiteral("column-1"), QStringLiteral("column-0") };
    int trip = 0;
    for (auto _ : state) {
        const bench::SpanTimer timer;
        board.kanban->moveTask(task, columns[trip++ % 2], 1);
        if (!board.waitForFrame()) {
            state.SkipWithError("no frame after the move");
            return;
        }
        const bench::Span span = timer.elapsed();
        state.SetIterationTime(span.wall);
        bench::recordSpan("BM_KanbanMoveFrame", span);
        board.kanban->waitForWrites();
    }
}

// A card dragged by the mouse from the first column to the fourth, over the cards of every
// column on the way, and dropped there: the slowest frame of each drag. The drag stays clear
// of the window's edges, where the row would scroll.
void BM_KanbanDragFrame(benchmark::State &state)
{
    BoardFixture &board = BoardFixture::instance();
    if (!openSettledBoard(board)) {
        state.SkipWithError("the board did not open");
        return;
    }
    const QPoint span(3 * kSlotWidth, 3 * kSlotWidth / 20);
    double slowest = 0;
    for (auto _ : state) {
        const QPoint start = board.cardCentre(0, 0);
        if (start.isNull()) {
            state.SkipWithError("no card to drag");
            return;
        }
        QTest::mousePress(board.window, Qt::LeftButton, {}, start);
        bench::Span slowestOfDrag;
        for (int step = 1; step * kDragStep <= span.x(); ++step) {
            const bench::SpanTimer timer;
            QTest::mouseMove(board.window, start + span * step * kDragStep / span.x());
            // A move still inside the drag threshold changes nothing on screen.
            board.window->update();
            if (!board.waitForFrame()) {
                state.SkipWithError("no frame after a mouse move");
                return;
            }
            const bench::Span frame = timer.elapsed();
            slowestOfDrag = { std::max(slowestOfDrag.wall, frame.wall),
                std::max(slowestOfDrag.cpu, frame.cpu) };
        }
        QTest::mouseRelease(board.window, Qt::LeftButton, {}, start + span);
        QObject *drag = board.kanbanPage()->findChild<QObject *>(QStringLiteral("boardDrag"));
        if (!drag || !board.waitUntil([drag] { return !drag->property("active").toBool(); })) {
            state.SkipWithError("the drop did not finish");
            return;
        }
        board.kanban->waitForWrites();
        slowest = std::max(slowest, slowestOfDrag.wall);
        state.SetIterationTime(slowestOfDrag.wall);
        bench::recordSpan("BM_KanbanDragFrame", slowestOfDrag);
    }
    state.counters["slowest_ms"] = slowest * 1e3;
}

// Runs frames until the popup named `objectName`, made by the board page, is on screen; the
// frame that shows it has then been put out.
bool waitForPopup(BoardFixture &board, const QString &objectName)
{
    return board.waitUntil([&board, objectName] {
        QObject *popup = board.kanbanPage()->findChild<QObject *>(objectName);
        return popup && popup->property("visible").toBool();
    });
}

bool closePopup(BoardFixture &board, const QString &objectName)
{
    QObject *popup = board.kanbanPage()->findChild<QObject *>(objectName);
    if (!popup)
        return false;
    QMetaObject::invokeMethod(popup, "close");
    // The task dialog stays, hidden, for its next opening; the others go.
    return board.waitUntil([&board, objectName] {
        QObject *popup = board.kanbanPage()->findChild<QObject *>(objectName);
        return !popup || !popup->property("visible").toBool();
    });
}

// Times each opening of a popup to its first frame as the samples of `measurement`, closing it
// again between openings.
void timePopupOpenings(benchmark::State &state, const std::string &measurement, BoardFixture &board,
    const QString &objectName, const std::function<bool()> &open)
{
    for (auto _ : state) {
        const bench::SpanTimer timer;
        if (!open()) {
            state.SkipWithError("the popup did not open");
            return;
        }
        const bench::Span span = timer.elapsed();
        state.SetIterationTime(span.wall);
        bench::recordSpan(measurement, span);
        if (!closePopup(board, objectName)) {
            state.SkipWithError("the popup did not close");
            return;
        }
    }
}

// From a tap on a card to the first frame of its task dialog, once the dialog has been
// opened before.
void BM_KanbanTaskDialogOpen(benchmark::State &state)
{
    BoardFixture &board = BoardFixture::instance();
    if (!openSettledBoard(board)) {
        state.SkipWithError("the board did not open");
        return;
    }
    const auto open = [&board] {
        QTest::mouseClick(board.window, Qt::LeftButton, {}, board.cardCentre(0, 1));
        return waitForPopup(board, QStringLiteral("taskDialog"));
    };
    if (!open() || !closePopup(board, QStringLiteral("taskDialog"))) {
        state.SkipWithError("the task dialog did not open");
        return;
    }
    timePopupOpenings(state, "BM_KanbanTaskDialogOpen", board, QStringLiteral("taskDialog"), open);
}

// From "已归档" to the first frame of the archive panel with its 200 tasks.
void BM_KanbanArchiveOpen(benchmark::State &state)
{
    BoardFixture &board = BoardFixture::instance();
    if (!openSettledBoard(board)) {
        state.SkipWithError("the board did not open");
        return;
    }
    QQuickItem *button = findItem(board.kanbanPage(), QStringLiteral("archiveButton"));
    if (!button) {
        state.SkipWithError("no archive button");
        return;
    }
    const QPoint centre
        = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    timePopupOpenings(
        state, "BM_KanbanArchiveOpen", board, QStringLiteral("archivePanel"), [&board, centre] {
            QTest::mouseClick(board.window, Qt::LeftButton, {}, centre);
            return waitForPopup(board, QStringLiteral("archivePanel"));
        });
}

// From renaming the label that 500 tasks carry to the frame that shows the new name.
void BM_KanbanLabelRenameFrame(benchmark::State &state)
{
    BoardFixture &board = BoardFixture::instance();
    if (!openSettledBoard(board)) {
        state.SkipWithError("the board did not open");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("标签 %1").arg(round++ % 2 ? 0 : 100);
        const bench::SpanTimer timer;
        board.kanban->updateLabel(kBusyLabel, name, 0xFF3B82F6);
        if (!board.waitForFrame()) {
            state.SkipWithError("no frame after the rename");
            return;
        }
        const bench::Span span = timer.elapsed();
        state.SetIterationTime(span.wall);
        bench::recordSpan("BM_KanbanLabelRenameFrame", span);
        board.kanban->waitForWrites();
    }
}

BENCHMARK(BM_KanbanOpenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_KanbanMoveFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_KanbanDragFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KanbanTaskDialogOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_KanbanArchiveOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KanbanLabelRenameFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    return bench::runFrameBenchmarks(
        argc, argv,
        [](const bench::Timings &) {
            bench::printSpanFigures("kanban_open_frame_ms_1k", "BM_KanbanOpenFrame", 1e3, "ms");
            bench::printSpanFigures("kanban_move_frame_ms_1k", "BM_KanbanMoveFrame", 1e3, "ms");
            bench::printSpanFigures("kanban_drag_frame_ms_1k", "BM_KanbanDragFrame", 1e3, "ms");
            bench::printSpanFigures(
                "kanban_task_dialog_open_ms", "BM_KanbanTaskDialogOpen", 1e3, "ms");
            bench::printSpanFigures(
                "kanban_archive_open_ms_200", "BM_KanbanArchiveOpen", 1e3, "ms");
            bench::printSpanFigures(
                "kanban_label_rename_frame_ms_1k", "BM_KanbanLabelRenameFrame", 1e3, "ms");
        },
        [] { BoardFixture::release(); });
}
