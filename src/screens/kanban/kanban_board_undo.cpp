/*
 * Performs archive and delete requests on the store while keeping enough to reverse the latest
 * one: a KanbanRemoval snapshot for a deletion, or only the task id for an archive, never both at
 * once. Every deletion goes through take(), which captures the removal from the board before
 * calling the store, and every action that changed the board goes through offer(), which sets the
 * message and emits pendingChanged, then offered. undo() clears the pending state before it
 * touches the store.
 */
#include "kanban_board_undo.h"

#include "providers/kanban_provider.h"
#include "rules/board_actions.h"
#include "rules/kanban_texts.h"

#include <algorithm>
#include <optional>

namespace {

QString deletedTaskMessage(const KanbanRemoval &removal)
{
    // QList::value(0) yields a default record when the list is empty, so the message then carries
    // an empty title.
    return kanban_texts::deletedTaskMessage(removal.tasks.value(0).record.title);
}

} // namespace

KanbanBoardUndo::KanbanBoardUndo(QObject *parent)
    : QObject(parent)
{
}

void KanbanBoardUndo::take(const std::function<KanbanRemoval(const KanbanBoard &)> &removalOf,
    const std::function<QString(const KanbanRemoval &)> &messageOf,
    const std::function<void()> &remove)
{
    if (!m_store || !m_store->board())
        return;
    // The snapshot must be taken before remove() runs, since afterwards the board no longer holds
    // what undo would restore.
    KanbanRemoval removal = removalOf(*m_store->board());
    remove();
    // The store is asked to remove even when the snapshot is empty, but the previous action then
    // stays the latest one.
    if (removal.isEmpty())
        return;
    m_archivedTaskId.clear();
    m_removal = std::move(removal);
    offer(messageOf(m_removal));
}

void KanbanBoardUndo::offer(const QString &message)
{
    m_message = message;
    Q_EMIT pendingChanged();
    Q_EMIT offered();
}

void KanbanBoardUndo::archiveTask(const QString &taskId)
{
    if (!m_store || !m_store->board())
        return;
    const QList<KanbanTask> &tasks = m_store->board()->tasks;
    const auto task = std::find_if(tasks.cbegin(), tasks.cend(),
        [&taskId](const KanbanTask &t) { return t.id == taskId && !t.isArchived; });
    if (task == tasks.cend())
        return;
    // The title is copied first because archiveTask may change the task list the iterator points
    // into.
    const QString title = task->title;
    m_store->archiveTask(taskId);
    m_removal = {};
    m_archivedTaskId = taskId;
    offer(kanban_texts::archivedMessage(title));
}

void KanbanBoardUndo::deleteTask(const QString &taskId)
{
    take([&](const KanbanBoard &board) { return kanban_removal::ofTask(board, taskId); },
        deletedTaskMessage, [&] { m_store->deleteTask(taskId); });
}

void KanbanBoardUndo::deleteArchivedTask(const QString &taskId)
{
    take([&](const KanbanBoard &board) { return kanban_removal::ofArchivedTask(board, taskId); },
        deletedTaskMessage, [&] { m_store->deleteArchivedTask(taskId); });
}

void KanbanBoardUndo::deleteColumn(const QString &columnId)
{
    take([&](const KanbanBoard &board) { return kanban_removal::ofColumn(board, columnId); },
        [](const KanbanRemoval &removal) {
            return kanban_texts::deletedColumnMessage(removal.columns.value(0).record.name);
        },
        [&] { m_store->deleteColumn(columnId); });
}

void KanbanBoardUndo::deleteLabel(const QString &labelId)
{
    take([&](const KanbanBoard &board) { return kanban_removal::ofLabel(board, labelId); },
        [](const KanbanRemoval &removal) {
            return kanban_texts::deletedLabelMessage(removal.labels.value(0).record.name);
        },
        [&] { m_store->deleteLabel(labelId); });
}

void KanbanBoardUndo::clearArchive()
{
    take([](const KanbanBoard &board) { return kanban_removal::ofArchive(board); },
        [](const KanbanRemoval &) { return kanban_texts::archiveClearedMessage(); },
        [&] { m_store->clearAllArchivedTasks(); });
}

void KanbanBoardUndo::undo()
{
    if (!m_store || !canUndo())
        return;
    const KanbanRemoval removal = std::move(m_removal);
    const QString archivedTaskId = m_archivedTaskId;
    forget();
    if (!archivedTaskId.isEmpty()) {
        if (m_store->board())
            if (const std::optional<KanbanTask> restored
                = board_actions::undoArchive(*m_store->board(), archivedTaskId))
                m_store->updateTask(*restored);
        return;
    }
    m_store->restore(removal);
}

void KanbanBoardUndo::forget()
{
    if (!canUndo() && m_message.isEmpty())
        return;
    m_removal = {};
    m_archivedTaskId.clear();
    m_message.clear();
    Q_EMIT pendingChanged();
}
