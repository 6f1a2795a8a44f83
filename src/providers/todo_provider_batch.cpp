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
