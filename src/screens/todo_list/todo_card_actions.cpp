#include "todo_card_actions.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "screens/todo_list/rules/focus_button.h"
#include "screens/todo_list/rules/reminder_sheet.h"

TodoCardActions::TodoCardActions(QObject *parent)
    : QObject(parent)
{
}

const Todo *TodoCardActions::find(const QString &todoId) const
{
    return m_store ? m_store->find(todoId) : nullptr;
}

void TodoCardActions::toggleForSelectedDay(const QString &todoId)
{
    if (m_store)
        m_store->toggleTodoStatus(todoId, m_store->selectedDate());
}

bool TodoCardActions::focusNeedsSwitchDialog(const QString &todoId) const
{
    return m_store
        && focus_button::handlePress(todoId, m_store->focusSessionState())
        == focus_button::Action::showSwitchDialog;
}

QStringList TodoCardActions::focusSwitchLines(const QString &todoId) const
{
    const Todo *cardTodo = find(todoId);
    if (!cardTodo)
        return {};
    const auto lines = focus_button::switchDialogLines(
        *cardTodo, m_store->todos(), m_store->focusSessionState());
    return { lines.currentTask, lines.elapsed };
}

QTime TodoCardActions::reminderPickerStart(const QString &todoId) const
{
    if (!m_store)
        return {};
    const LocalDateTime now = m_store->clock().now();
    const Todo *todo = find(todoId);
    const TimeOfDay start
        = todo ? reminder_sheet::pickerStart(*todo, now) : TimeOfDay { now.hour(), now.minute() };
    return QTime(start.hour, start.minute);
}

void TodoCardActions::setReminderTime(const QString &todoId, int hour, int minute)
{
    if (const Todo *todo = find(todoId))
        m_store->updateTodo(reminder_sheet::withReminderTime(*todo, { hour, minute }));
}

void TodoCardActions::setReminderFromNow(const QString &todoId, int minutes)
{
    if (const Todo *todo = find(todoId))
        m_store->updateTodo(
            reminder_sheet::setReminderFromNow(*todo, minutes, m_store->clock().now()));
}

void TodoCardActions::clearReminder(const QString &todoId)
{
    if (const Todo *todo = find(todoId))
        m_store->updateTodo(reminder_sheet::clearReminder(*todo));
}
