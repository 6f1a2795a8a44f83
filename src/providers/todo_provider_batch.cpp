#include "todo_provider.h"

void TodoProvider::addTodos(const QList<Todo> &todos)
{
    if (todos.isEmpty())
        return;
    m_todos.reserve(m_todos.size() + todos.size());
    QStringList tags;
    for (const Todo &todo : todos) {
        m_idPositions.appended(todo.id, m_todos.size());
        m_todos.append(todo);
        tags.append(todo.tags);
    }
    if (!tags.isEmpty())
        addTags(tags);
    announce(TodosChange);
    saveTodos();
}

void TodoProvider::removeTodos(const QSet<QString> &ids)
{
    const qsizetype removed
        = m_todos.removeIf([&ids](const Todo &todo) { return ids.contains(todo.id); });
    if (removed == 0)
        return;
    m_idPositions = IdPositions(m_todos);
    announce(TodosChange);
    saveTodos();
}

void TodoProvider::applySynced(const QList<Todo> &changed, const QSet<QString> &removed)
{
    if (changed.isEmpty() && removed.isEmpty())
        return;
    QStringList tags;
    for (const Todo &todo : changed) {
        const qsizetype index = indexOf(todo.id);
        if (index >= 0) {
            m_todos[index] = todo;
        } else {
            m_idPositions.appended(todo.id, m_todos.size());
            m_todos.append(todo);
        }
        tags.append(todo.tags);
    }
    if (!removed.isEmpty()
        && m_todos.removeIf([&removed](const Todo &todo) { return removed.contains(todo.id); }) > 0)
        m_idPositions = IdPositions(m_todos);
    if (!tags.isEmpty())
        addTags(tags);
    announce(TodosChange);
    saveTodos();
}
