#pragma once

#include "todo.h"

#include <QList>
#include <QString>

// What deleting a to-do took from the list, kept so that the deletion can be undone: each
// removed record as it was, where it stood and which to-dos stood around it.
struct TodoRemoval
{
    struct Entry
    {
        qsizetype index = 0;
        // Empty when it was the first or the last to-do of the list.
        QString previousId;
        QString nextId;
        Todo todo;
    };
    // In the list order they had.
    QList<Entry> entries;

    bool isEmpty() const { return entries.isEmpty(); }
};

// What deleting `id` would remove from `todos`.
[[nodiscard]] TodoRemoval todoRemoval(const QList<Todo> &todos, const QString &id);

// Puts the removed to-dos back as they were. Each goes right after the to-do that stood
// before it when that one is still there, else right before the one that followed it, else
// at its old position as far as the list now reaches, so changes made since the deletion keep
// their places. A to-do whose id the list
// holds again is left out. Returns how many came back.
qsizetype restoreTodos(QList<Todo> &todos, const TodoRemoval &removal);
