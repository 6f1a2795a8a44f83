/*
 * Deletes from the store through take(), which snapshots the KanbanRemoval from the board before
 * asking the store to remove, so undo() can hand that snapshot to the store's restore(). Only the
 * latest deletion is held: a new one replaces it, and changing the store drops it.
 */
#include "kanban_deletion.h"

#include "providers/kanban_provider.h"
#include "rules/kanban_texts.h"

namespace {

QString deletedTaskMessage(const KanbanRemoval &removal)
{
    return kanban_texts::deletedTaskMessage(removal.tasks.value(0).record.title);
}

} // namespace

KanbanDeletion::KanbanDeletion(QObject *parent)
    : QObject(parent)
{
}

void KanbanDeletion::setStore(KanbanProvider *store)
{
    // Setting the same store again returns early, so the pending undo survives.
    if (store == m_store)
        return;
    m_store = store;
    // The pending deletion is dropped so undo() never restores into one store what was taken from
    // another.
    forget();
    Q_EMIT storeChanged();
}

void KanbanDeletion::take(const std::function<KanbanRemoval(const KanbanBoard &)> &removalOf,
    const std::function<QString(const KanbanRemoval &)> &messageOf,
    const std::function<void()> &remove)
{
    if (!m_store || !m_store->board())
        return;
    KanbanRemoval removal = removalOf(*m_store->board());
    // Removal runs even when the snapshot is empty; an empty snapshot leaves the earlier deletion
    // pending.
    remove();
    if (removal.isEmpty())
        return;
    // The message is built before the removal is moved into the member, because messageOf reads
    // it.
    m_message = messageOf(removal);
    m_removal = std::move(removal);
    Q_EMIT pendingChanged();
    Q_EMIT deleted();
}

void KanbanDeletion::deleteTask(const QString &taskId)
{
    take([&](const KanbanBoard &board) { return kanban_removal::ofTask(board, taskId); },
        deletedTaskMessage, [&] { m_store->deleteTask(taskId); });
}

void KanbanDeletion::deleteArchivedTask(const QString &taskId)
{
    take([&](const KanbanBoard &board) { return kanban_removal::ofArchivedTask(board, taskId); },
        deletedTaskMessage, [&] { m_store->deleteArchivedTask(taskId); });
}

void KanbanDeletion::deleteColumn(const QString &columnId)
{
    take([&](const KanbanBoard &board) { return kanban_removal::ofColumn(board, columnId); },
        [](const KanbanRemoval &removal) {
            return kanban_texts::deletedColumnMessage(removal.columns.value(0).record.name);
        },
        [&] { m_store->deleteColumn(columnId); });
}

void KanbanDeletion::deleteLabel(const QString &labelId)
{
    take([&](const KanbanBoard &board) { return kanban_removal::ofLabel(board, labelId); },
        [](const KanbanRemoval &removal) {
            return kanban_texts::deletedLabelMessage(removal.labels.value(0).record.name);
        },
        [&] { m_store->deleteLabel(labelId); });
}

void KanbanDeletion::clearArchive()
{
    take([](const KanbanBoard &board) { return kanban_removal::ofArchive(board); },
        [](const KanbanRemoval &) { return kanban_texts::archiveClearedMessage(); },
        [&] { m_store->clearAllArchivedTasks(); });
}

void KanbanDeletion::undo()
{
    if (!m_store || m_removal.isEmpty())
        return;
    const KanbanRemoval removal = std::move(m_removal);
    // The snapshot is moved out and the state cleared before restore(), so anything reacting to
    // the restore sees canUndo false.
    forget();
    m_store->restore(removal);
}

void KanbanDeletion::forget()
{
    if (m_removal.isEmpty() && m_message.isEmpty())
        return;
    m_removal = {};
    m_message.clear();
    Q_EMIT pendingChanged();
}
