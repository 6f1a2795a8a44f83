#include "figures.h"
#include "todo_file_fixture.h"

#include "models/kanban_file.h"
#include "providers/kanban_provider.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kColumnCount = 4;
constexpr int kTasksPerColumn = 250;

// A well-used board: 1,000 tasks spread over four columns, a tenth of them archived, most
// with labels and a description, some with a colour and a due date.
KanbanBoard makeBoard()
{
    KanbanBoard board { .id = QStringLiteral("board"),
        .name = QStringLiteral("我的看板"),
        .createdAt = LocalDateTime(2025, 1, 1, 9, 0) };
    const QStringList labelIds { QStringLiteral("feature"), QStringLiteral("bug"),
        QStringLiteral("polish") };
    for (const QString &id : labelIds)
        board.labels.append({ .id = id, .name = id, .colorValue = 0xFF3B82F6 });
    for (int c = 0; c < kColumnCount; ++c) {
        const QString columnId = QStringLiteral("column-%1").arg(c);
        board.columns.append({ .id = columnId, .name = columnId, .order = c });
        for (int t = 0; t < kTasksPerColumn; ++t) {
            const LocalDateTime created = LocalDateTime(2025, 1, 1, 9, 0).addSecs(3600 * t);
            KanbanTask task { .id = QStringLiteral("task-%1-%2").arg(c).arg(t),
                .columnId = columnId,
                .title = QStringLiteral("整理第 %1 批需求").arg(t),
                .description = QStringLiteral("和设计确认交互细节，补充验收标准。"),
                .priority = TaskPriority(t % kTaskPriorityCount),
                .labelIds = labelIds.mid(t % 3, 1 + t % 2),
                .order = t,
                .createdAt = created,
                .updatedAt = created };
            if (t % 5 == 0)
                task.backgroundColor = 0xFFFDE68A;
            if (t % 4 == 0)
                task.dueDate = LocalDateTime(2026, 7, 1 + t % 28);
            if (t % 10 == 9) {
                task.isArchived = true;
                task.archivedAt = created.addSecs(600);
                task.archivedFromColumnId = columnId;
            }
            board.tasks.append(task);
        }
    }
    return board;
}

struct Fixture
{
    Fixture()
    {
        QDir().mkpath(documents.path() + QStringLiteral("/Mivora"));
        QFile file(documents.path() + QStringLiteral("/Mivora/kanban.json"));
        file.open(QIODevice::WriteOnly);
        file.write(kanban_file::encodeBoard(makeBoard()));
    }
    DataFolder folder() const
    {
        return DataFolder([path = documents.path()] { return path; });
    }

    QTemporaryDir documents;
    bench::StandingClock clock;
};

// One card dragged from the middle of one column into the middle of the next and back, as
// the board handles a drop: the renumbering, the announcement and handing the board to the
// writer. The write itself runs off the UI thread and is waited for outside the timing.
void BM_MoveTaskBetweenColumns(benchmark::State &state)
{
    Fixture fixture;
    KanbanProvider store(fixture.clock, fixture.folder());
    store.loadBoard();
    if (!store.board() || store.board()->tasks.size() != kColumnCount * kTasksPerColumn) {
        state.SkipWithError("load failed");
        return;
    }
    const QString task = QStringLiteral("task-0-120");
    const QString columns[] = { QStringLiteral("column-1"), QStringLiteral("column-0") };
    int trip = 0;
    for (auto _ : state) {
        store.moveTask(task, columns[trip++ % 2], kTasksPerColumn / 2);
        state.PauseTiming();
        store.waitForWrites();
        state.ResumeTiming();
    }
}

// Every move waits, untimed, for its write; a fixed count keeps the run short.
BENCHMARK(BM_MoveTaskBetweenColumns)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runAndReport(argc, argv, [](const bench::Timings &t) {
        bench::printTimingFigures(
            t, "kanban_move_task_1k_us", "BM_MoveTaskBetweenColumns", 1e6, "us");
    });
}
