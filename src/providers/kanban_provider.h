#pragma once

#include "models/kanban.h"
#include "models/kanban_removal.h"
#include "storage/data_folder.h"
#include "stored_file.h"

#include <QDate>
#include <QObject>
#include <QTimer>

#include <optional>

class Clock;
class UnsavedRescue;

// The Kanban store: owns the one board, answers the views' questions about it and carries
// out every change to it. A change is made in memory, announced through changed(), and then
// handed to the writer of kanban.json. Until a board has been loaded or made there is
// nothing to change, so a board file that could not be read is never written over; once
// there is one, it is never replaced, neither by the default board nor by the file: a
// version written from outside is merged into it.
class KanbanProvider : public QObject
{
    Q_OBJECT

public:
    KanbanProvider(const Clock &clock, DataFolder dataFolder, QObject *parent = nullptr);
    ~KanbanProvider() override;

    const std::optional<KanbanBoard> &board() const { return m_board; }
    // By `order`, smallest first.
    QList<KanbanColumn> columns() const;
    QList<TaskLabel> labels() const;
    QList<KanbanTask> archivedTasks() const;
    QList<KanbanTask> getTasksForColumn(const QString &columnId) const;
    std::optional<TaskLabel> getLabelById(const QString &labelId) const;
    std::optional<QString> getColumnName(const QString &columnId) const;

    // The clock's date; dayChanged() announces that it moved on.
    QDate today() const { return m_clockDay; }
    // Looks at the clock, as the store's own 30-second tick does, and announces a new day.
    void checkDayChange();

    // Reads kanban.json after pending writes have finished, or makes and writes the default
    // board when there is no file. Returns once the board is in memory and on disk. With a
    // board in memory it merges a version of the file written from outside, or writes the
    // board again when the file is gone.
    Q_INVOKABLE void loadBoard();
    // Blocks until every write handed over so far is on disk.
    void waitForWrites();
    // From now on, kanban.json changed from outside is merged into the board.
    void watchFile();
    // At exit: finishes the writes; what cannot be saved even now is kept with `rescue`.
    void finishWrites(UnsavedRescue &rescue);
    StoredFile &boardFile() { return m_boardFile; }

    Q_INVOKABLE void addColumn(const QString &name);
    void updateColumn(
        const QString &columnId, const QString &name, std::optional<ColorValue> color);
    Q_INVOKABLE void deleteColumn(const QString &columnId);
    Q_INVOKABLE void moveColumn(const QString &columnId, int newOrder);

    void addTask(const QString &columnId, const QString &title, const QString &description,
        TaskPriority priority, const QStringList &labelIds, std::optional<ColorValue> color,
        std::optional<LocalDateTime> dueDate);
    void updateTask(const KanbanTask &task);
    Q_INVOKABLE void deleteTask(const QString &taskId);
    Q_INVOKABLE void moveTask(const QString &taskId, const QString &targetColumnId, int newIndex);
    Q_INVOKABLE void archiveTask(const QString &taskId);
    Q_INVOKABLE void unarchiveTask(const QString &taskId);
    Q_INVOKABLE void deleteArchivedTask(const QString &taskId);
    Q_INVOKABLE void clearAllArchivedTasks();

    void addLabel(const QString &name, ColorValue color);
    void updateLabel(const QString &labelId, const QString &name, ColorValue color);
    Q_INVOKABLE void deleteLabel(const QString &labelId);

    void setBackgroundColor(ColorValue color);
    Q_INVOKABLE void clearBackgroundColor();

    // Undoes a removing operation: puts back what kanban_removal took before it (see there);
    // announces and writes when anything came back.
    void restore(const KanbanRemoval &removal);

Q_SIGNALS:
    // Every announcement of the store.
    void changed();
    // The date moved on: due dates and archive times read differently from now on.
    void dayChanged();

private:
    KanbanBoard makeDefaultBoard() const;
    // Merges a version written from outside into the board; true on a conflict.
    bool takeOutsideBoard(const std::optional<KanbanBoard> &base, const KanbanBoard &theirs);
    // Announces the change just made, then hands the board to the writer.
    void commitChange();
    void saveBoard();
    qsizetype indexOfColumn(const QString &columnId) const;
    qsizetype indexOfTask(const QString &taskId) const;
    qsizetype indexOfLabel(const QString &labelId) const;

    const Clock &m_clock;
    std::optional<KanbanBoard> m_board;
    StoredFile m_boardFile;
    QDate m_clockDay;
    QTimer m_dayTimer;
};
