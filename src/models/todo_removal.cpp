#include "todo_removal.h"

namespace {

qsizetype positionOf(const QList<Todo> &todos, const QString &id)
{
    for (qsizetype i = 0; i < todos.size(); ++i) {
        if (todos.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace

TodoRemoval todoRemoval(const QList<Todo> &todos, const QString &id)
{
    TodoRemoval removal;
    for (qsizetype i = 0; i < todos.size(); ++i) {
        if (todos.at(i).id == id)
            removal.entries.append({ .index = i,
                .previousId = i > 0 ? todos.at(i - 1).id : QString(),
                .nextId = i + 1 < todos.size() ? todos.at(i + 1).id : QString(),
                .todo = todos.at(i) });
    }
    return removal;
}

qsizetype restoreTodos(QList<Todo> &todos, const TodoRemoval &removal)
{
    qsizetype restored = 0;
    QString restoredId;
    for (const TodoRemoval::Entry &entry : removal.entries) {
        // Of an id held twice, which only a hand-edited file has, every copy comes back.
        if (entry.todo.id != restoredId && positionOf(todos, entry.todo.id) >= 0)
            continue;
        qsizetype position = std::min(entry.index, todos.size());
        if (entry.index == 0) {
            position = 0;
        } else if (const qsizetype previous = positionOf(todos, entry.previousId); previous >= 0) {
            position = previous + 1;
        } else if (const qsizetype next = positionOf(todos, entry.nextId); next >= 0) {
            position = next;
        }
        todos.insert(position, entry.todo);
        restoredId = entry.todo.id;
        ++restored;
    }
    return restored;
}
