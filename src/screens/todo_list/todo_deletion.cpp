#include "todo_deletion.h"

#include "models/shown_text.h"
#include "providers/todo_provider.h"

TodoDeletion::TodoDeletion(QObject *parent)
    : QObject(parent)
{
}

void TodoDeletion::deleteTodo(const QString &todoId)
{
    if (!m_store)
        return;
    TodoRemoval removal = todoRemoval(m_store->todos(), todoId);
    m_store->deleteTodo(todoId);
    if (removal.isEmpty())
        return;
    m_message = tr("已删除「%1」").arg(shown_text::bounded(removal.entries.first().todo.title));
    m_removal = std::move(removal);
    Q_EMIT pendingChanged();
}

void TodoDeletion::undo()
{
    if (!m_store || m_removal.isEmpty())
        return;
    const TodoRemoval removal = std::move(m_removal);
    forget();
    m_store->restoreTodos(removal);
}

void TodoDeletion::forget()
{
    if (m_removal.isEmpty() && m_message.isEmpty())
        return;
    m_removal = {};
    m_message.clear();
    Q_EMIT pendingChanged();
}
