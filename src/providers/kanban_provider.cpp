#include "kanban_provider.h"

#include "models/kanban_file.h"
#include "models/kanban_merge.h"
#include "models/kanban_moves.h"
#include "models/new_id.h"
#include "platform/clock.h"
#include "store_log.h"

#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

KanbanProvider::KanbanProvider(const Clock &clock, DataFolder dataFolder, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_boardFile(DataFile::kanban, std::move(dataFolder), this)
    , m_clockDay(clock.today())
{
    m_boardFile.setSaveFromMemory([this] { saveBoard(); });
    m_boardFile.setDecode([this](const QByteArray &theirs, const FileWriter::Version &base) {
        KanbanBoard outside = kanban_file::decodeBoard(theirs);
        std::optional<KanbanBoard> before;
        if (!base.bytes.isEmpty())
            before = kanban_file::decodeBoard(base.bytes);
        return StoredFile::Merge([this, before = std::move(before), outside = std::move(outside)] {
            return takeOutsideBoard(before, outside);
        });
    });
    // Cards say "今天" and "明天": a window left open past midnight must move them on.
    m_dayTimer.setObjectName(QStringLiteral("kanbanDayTimer"));
    m_dayTimer.setInterval(30'000);
    connect(&m_dayTimer, &QTimer::timeout, this, &KanbanProvider::checkDayChange);
    m_dayTimer.start();
}

KanbanProvider::~KanbanProvider() = default;

QList<KanbanColumn> KanbanProvider::columns() const
{
    if (!m_board)
        return {};
    QList<KanbanColumn> sorted = m_board->columns;
    const auto byOrder
        = [](const KanbanColumn &a, const KanbanColumn &b) { return a.order < b.order; };
    std::stable_sort(sorted.begin(), sorted.end(), byOrder);
    return sorted;
}

QList<TaskLabel> KanbanProvider::labels() const
{
    return m_board ? m_board->labels : QList<TaskLabel>();
}

QList<KanbanTask> KanbanProvider::archivedTasks() const
{
    return m_board ? m_board->archivedTasks() : QList<KanbanTask>();
}

QList<KanbanTask> KanbanProvider::getTasksForColumn(const QString &columnId) const
{
    return m_board ? m_board->getTasksForColumn(columnId) : QList<KanbanTask>();
}

std::optional<TaskLabel> KanbanProvider::getLabelById(const QString &labelId) const
{
    return m_board ? m_board->getLabelById(labelId) : std::nullopt;
}

std::optional<QString> KanbanProvider::getColumnName(const QString &columnId) const
{
    const qsizetype index = indexOfColumn(columnId);
    if (index < 0)
        return std::nullopt;
    return m_board->columns.at(index).name;
}

void KanbanProvider::checkDayChange()
{
    const QDate today = m_clock.today();
    if (today == m_clockDay)
        return;
    m_clockDay = today;
    Q_EMIT dayChanged();
}

void KanbanProvider::loadBoard()
{
    // A change still on its way to disk must land before the file is read back, or the
    // reload would undo it.
    waitForWrites();
    try {
        const QString path = m_boardFile.path();
        if (!QFileInfo(QFileInfo(path).path()).isDir())
            throw std::runtime_error("cannot create the data folder " + path.toStdString());
        if (m_board) {
            // A save that failed left changes that the file lacks: the board in memory is
            // merged with the file, never replaced by it. A file that cannot be read is kept
            // aside and the board written in its place, with no announcement: nothing changed.
            const bool read = m_boardFile.checkNow();
            waitForWrites();
            if (!read)
                return;
        } else {
            m_boardFile.removeCutShortWrites();
            std::optional<FileContent> content;
            try {
                content = m_boardFile.read();
                if (content)
                    m_board = kanban_file::decodeBoard(content->bytes);
            } catch (...) {
                // With no board there is nothing to save: the file stays as it is.
                m_boardFile.leaveUnreadable();
                throw;
            }
            m_boardFile.adopt(content);
            // Only a first start, with no file at all, makes the default board.
            if (!content) {
                m_board = makeDefaultBoard();
                saveBoard();
                waitForWrites();
            }
        }
        Q_EMIT changed();
    } catch (const std::exception &error) {
        logStoreError("Error loading kanban: ", QString::fromStdString(error.what()));
    }
}

KanbanBoard KanbanProvider::makeDefaultBoard() const
{
    KanbanBoard board;
    board.id = newId();
    board.name = QStringLiteral("我的看板");
    board.createdAt = m_clock.now();
    const QString columnNames[]
        = { QStringLiteral("待办"), QStringLiteral("进行中"), QStringLiteral("已完成") };
    int order = 0;
    for (const QString &name : columnNames)
        board.columns.append({ .id = newId(), .name = name, .order = order++ });
    board.labels = {
        { .id = newId(), .name = QStringLiteral("功能"), .colorValue = 0xFF3B82F6 },
        { .id = newId(), .name = QStringLiteral("Bug"), .colorValue = 0xFFEF4444 },
        { .id = newId(), .name = QStringLiteral("优化"), .colorValue = 0xFF10B981 },
    };
    return board;
}

void KanbanProvider::saveBoard()
{
    if (!m_board)
        return;
    m_boardFile.save([snapshot = *m_board] { return kanban_file::encodeBoard(snapshot); });
}

void KanbanProvider::waitForWrites()
{
    m_boardFile.waitForWrites();
}

void KanbanProvider::watchFile()
{
    m_boardFile.watch();
}

void KanbanProvider::finishWrites(UnsavedRescue &rescue)
{
    m_boardFile.finish(rescue);
}

bool KanbanProvider::takeOutsideBoard(
    const std::optional<KanbanBoard> &base, const KanbanBoard &theirs)
{
    // No board yet (its file could not be read): the readable version is the board.
    if (!m_board) {
        m_board = theirs;
        Q_EMIT changed();
        return false;
    }
    const kanban_merge::Merged merged
        = kanban_merge::mergeBoards(base.value_or(KanbanBoard {}), *m_board, theirs);
    if (merged.board != *m_board) {
        m_board = merged.board;
        Q_EMIT changed();
    }
    if (*m_board != theirs)
        saveBoard();
    return merged.conflict;
}

void KanbanProvider::commitChange()
{
    Q_EMIT changed();
    saveBoard();
}

qsizetype KanbanProvider::indexOfColumn(const QString &columnId) const
{
    if (!m_board)
        return -1;
    const auto &columns = m_board->columns;
    const auto found = std::find_if(
        columns.cbegin(), columns.cend(), [&](const KanbanColumn &c) { return c.id == columnId; });
    return found == columns.cend() ? -1 : found - columns.cbegin();
}

qsizetype KanbanProvider::indexOfTask(const QString &taskId) const
{
    if (!m_board)
        return -1;
    const auto &tasks = m_board->tasks;
    const auto found = std::find_if(
        tasks.cbegin(), tasks.cend(), [&](const KanbanTask &t) { return t.id == taskId; });
    return found == tasks.cend() ? -1 : found - tasks.cbegin();
}

qsizetype KanbanProvider::indexOfLabel(const QString &labelId) const
{
    if (!m_board)
        return -1;
    const auto &labels = m_board->labels;
    const auto found = std::find_if(
        labels.cbegin(), labels.cend(), [&](const TaskLabel &l) { return l.id == labelId; });
    return found == labels.cend() ? -1 : found - labels.cbegin();
}

void KanbanProvider::addColumn(const QString &name)
{
    if (!m_board)
        return;
    const int order = kanban_moves::orderAfterColumns(m_board->columns);
    m_board->columns.append({ .id = newId(), .name = name, .order = order });
    commitChange();
}

void KanbanProvider::updateColumn(
    const QString &columnId, const QString &name, std::optional<ColorValue> color)
{
    const qsizetype index = indexOfColumn(columnId);
    if (index < 0)
        return;
    KanbanColumn &column = m_board->columns[index];
    column = { .id = column.id, .name = name, .order = column.order, .backgroundColor = color };
    commitChange();
}

void KanbanProvider::deleteColumn(const QString &columnId)
{
    if (!m_board)
        return;
    m_board->columns.removeIf([&](const KanbanColumn &column) { return column.id == columnId; });
    m_board->tasks.removeIf([&](const KanbanTask &task) { return task.columnId == columnId; });
    commitChange();
}

void KanbanProvider::moveColumn(const QString &columnId, int newOrder)
{
    const qsizetype index = indexOfColumn(columnId);
    if (index < 0 || !kanban_moves::moveColumn(m_board->columns, index, newOrder))
        return;
    commitChange();
}

void KanbanProvider::addTask(const QString &columnId, const QString &title,
    const QString &description, TaskPriority priority, const QStringList &labelIds,
    std::optional<ColorValue> color, std::optional<LocalDateTime> dueDate)
{
    if (!m_board)
        return;
    const LocalDateTime now = m_clock.now();
    QList<KanbanTask> &tasks = m_board->tasks;
    // The new task goes on top; the column's archived tasks keep their numbers.
    kanban_moves::makeRoomOnTop(tasks, columnId, now);
    tasks.append({ .id = newId(),
        .columnId = columnId,
        .title = title,
        .description = description,
        .priority = priority,
        .labelIds = labelIds,
        .order = 0,
        .createdAt = now,
        .updatedAt = now,
        .backgroundColor = color,
        .dueDate = dueDate });
    commitChange();
}

void KanbanProvider::updateTask(const KanbanTask &task)
{
    const qsizetype index = indexOfTask(task.id);
    if (index < 0)
        return;
    m_board->tasks[index] = copyWith(task, {}, m_clock.now());
    commitChange();
}

void KanbanProvider::deleteTask(const QString &taskId)
{
    if (!m_board)
        return;
    m_board->tasks.removeIf([&](const KanbanTask &task) { return task.id == taskId; });
    commitChange();
}

void KanbanProvider::moveTask(const QString &taskId, const QString &targetColumnId, int newIndex)
{
    const qsizetype index = indexOfTask(taskId);
    if (index < 0)
        return;
    // The column's own id text, which its tasks share, so that the moved task does too.
    const qsizetype column = indexOfColumn(targetColumnId);
    const QString target = column < 0 ? targetColumnId : m_board->columns.at(column).id;
    kanban_moves::moveTask(m_board->tasks, index, target, newIndex, m_clock.now());
    commitChange();
}

void KanbanProvider::archiveTask(const QString &taskId)
{
    const qsizetype index = indexOfTask(taskId);
    if (index < 0)
        return;
    KanbanTask &task = m_board->tasks[index];
    const LocalDateTime now = m_clock.now();
    task = copyWith(task,
        { .isArchived = true, .archivedAt = now, .archivedFromColumnId = task.columnId }, now);
    commitChange();
}

void KanbanProvider::unarchiveTask(const QString &taskId)
{
    const qsizetype index = indexOfTask(taskId);
    if (index < 0)
        return;
    const KanbanTask &task = m_board->tasks.at(index);
    QString targetColumnId = task.archivedFromColumnId.value_or(task.columnId);
    // The column it came from may be gone; the oldest remaining column takes the task.
    if (indexOfColumn(targetColumnId) < 0) {
        if (m_board->columns.isEmpty())
            return;
        targetColumnId = m_board->columns.first().id;
    }
    const LocalDateTime now = m_clock.now();
    const int order = kanban_moves::orderBelowTasks(m_board->tasks, targetColumnId, now);
    m_board->tasks[index] = copyWith(m_board->tasks.at(index),
        { .columnId = targetColumnId, .order = order, .clearArchive = true }, now);
    commitChange();
}

void KanbanProvider::deleteArchivedTask(const QString &taskId)
{
    if (!m_board)
        return;
    m_board->tasks.removeIf(
        [&](const KanbanTask &task) { return task.id == taskId && task.isArchived; });
    commitChange();
}

void KanbanProvider::clearAllArchivedTasks()
{
    if (!m_board)
        return;
    m_board->tasks.removeIf([](const KanbanTask &task) { return task.isArchived; });
    commitChange();
}

void KanbanProvider::addLabel(const QString &name, ColorValue color)
{
    if (!m_board)
        return;
    m_board->labels.append({ .id = newId(), .name = name, .colorValue = color });
    commitChange();
}

void KanbanProvider::updateLabel(const QString &labelId, const QString &name, ColorValue color)
{
    const qsizetype index = indexOfLabel(labelId);
    if (index < 0)
        return;
    m_board->labels[index] = { .id = labelId, .name = name, .colorValue = color };
    commitChange();
}

void KanbanProvider::deleteLabel(const QString &labelId)
{
    if (!m_board)
        return;
    m_board->labels.removeIf([&](const TaskLabel &label) { return label.id == labelId; });
    const LocalDateTime now = m_clock.now();
    for (KanbanTask &task : m_board->tasks) {
        if (!task.labelIds.contains(labelId))
            continue;
        QStringList kept = task.labelIds;
        kept.removeAll(labelId);
        task = copyWith(task, { .labelIds = kept }, now);
    }
    commitChange();
}

void KanbanProvider::setBackgroundColor(ColorValue color)
{
    if (!m_board)
        return;
    m_board = copyWith(*m_board, color);
    commitChange();
}

void KanbanProvider::clearBackgroundColor()
{
    if (!m_board)
        return;
    // copyWith keeps a colour it is not given, so the board is rebuilt without one.
    m_board = KanbanBoard { .id = m_board->id,
        .name = m_board->name,
        .columns = m_board->columns,
        .tasks = m_board->tasks,
        .labels = m_board->labels,
        .createdAt = m_board->createdAt };
    commitChange();
}
