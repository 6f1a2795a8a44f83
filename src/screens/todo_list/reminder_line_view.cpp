#include "reminder_line_view.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"

ReminderLineView::ReminderLineView(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kRefreshIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ReminderLineView::refresh);
}

// A changed record may move or clear the reminder; ticks of a focus session change nothing the
// line shows.
void ReminderLineView::followStore(TodoProvider &store)
{
    connect(&store, &TodoProvider::todosChanged, this, &ReminderLineView::reloadTodo);
}

void ReminderLineView::setTodoId(const QString &todoId)
{
    if (todoId == m_todoId)
        return;
    m_todoId = todoId;
    Q_EMIT todoIdChanged();
    reloadTodo();
}

void ReminderLineView::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
    if (m_store.ownerComplete() && m_shown)
        refresh();
    updateTimer();
}

void ReminderLineView::reloadTodo()
{
    if (!m_store.ownerComplete())
        return;
    const Todo *todo = m_store && !m_todoId.isEmpty() ? m_store->find(m_todoId) : nullptr;
    m_todo = todo && todo->reminderTime ? std::optional<Todo>(*todo) : std::nullopt;
    refresh();
    updateTimer();
}

void ReminderLineView::updateTimer()
{
    if (!m_store.ownerComplete() || !m_shown || !m_todo)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

void ReminderLineView::refresh()
{
    reminder_line::ReminderLine line;
    if (m_store && m_todo) {
        if (auto built = reminder_line::buildReminderLine(*m_todo, m_store->clock().now()))
            line = std::move(*built);
    }
    if (line == m_line)
        return;
    m_line = std::move(line);
    Q_EMIT lineChanged();
}
