#include "todo_provider.h"

#include "platform/clock.h"
#include "platform/notifier.h"

void TodoProvider::checkReminders()
{
    const LocalDateTime now = m_clock.now();
    const QDate today = now.date();
    for (const Todo &todo : std::as_const(m_todos)) {
        // Only the one-off flag counts: a repeating to-do ticked off today still reminds.
        if (todo.isCompleted || !todo.reminderTime || !isTodoOnDate(todo, today))
            continue;
        const LocalDateTime reminderMoment(today,
            (todo.reminderTime->hour * 3600LL + todo.reminderTime->minute * 60LL)
                * LocalDateTime::kMicrosPerSecond);
        const qint64 sinceReminder = now.microsSince(reminderMoment);
        if (sinceReminder <= 0 || sinceReminder >= 60 * LocalDateTime::kMicrosPerSecond)
            continue;
        if (m_notifiedTodoIds.contains(todo.id))
            continue;
        if (m_notifier) {
            m_notifier->show(QStringLiteral("待办提醒: ") + todo.title,
                todo.notes.isEmpty() ? QStringLiteral("该任务到了设定的时间了！") : todo.notes);
        }
        m_notifiedTodoIds.insert(todo.id);
    }
}

void TodoProvider::checkDayChange()
{
    const QDate today = m_clock.today();
    if (today == m_clockDay)
        return;
    m_clockDay = today;
    Q_EMIT dayChanged();
}
