#include "todo_card_actions.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "screens/todo_list/rules/focus_button.h"
#include "screens/todo_list/rules/todo_card_reminder.h"
#include "widgets/home_store_access.h"

TodoCardActions::TodoCardActions(TodoProvider &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

TodoCardActions *TodoCardActions::create(QQmlEngine *, QJSEngine *jsEngine)
{
    return new TodoCardActions(todoStoreOf(*jsEngine));
}

void TodoCardActions::toggleForSelectedDay(const QString &todoId)
{
    m_store.toggleTodoStatus(todoId, m_store.selectedDate());
}

bool TodoCardActions::focusNeedsSwitchDialog(const QString &todoId) const
{
    return todo_card::handleFocusButtonPress(todoId, FocusSessionState::of(m_store))
        == todo_card::FocusButtonAction::showSwitchDialog;
}

bool TodoCardActions::offersClearReminder(const QString &todoId) const
{
    const Todo *todo = m_store.find(todoId);
    return todo && todo_card::offersClearReminder(*todo);
}

QVariantMap TodoCardActions::reminderPickerStart(const QString &todoId) const
{
    const Todo *todo = m_store.find(todoId);
    const LocalDateTime now = m_store.clock().now();
    const TimeOfDay start = todo ? todo_card::reminderPickerStart(*todo, now)
                                 : TimeOfDay { now.hour(), now.minute() };
    return { { QStringLiteral("hour"), start.hour }, { QStringLiteral("minute"), start.minute } };
}

void TodoCardActions::setReminderTime(const QString &todoId, int hour, int minute)
{
    if (const Todo *todo = m_store.find(todoId))
        m_store.updateTodo(todo_card::withReminderTime(*todo, { hour, minute }));
}

void TodoCardActions::setReminderFromNow(const QString &todoId, int minutes)
{
    if (const Todo *todo = m_store.find(todoId))
        m_store.updateTodo(todo_card::setReminderFromNow(*todo, minutes, m_store.clock().now()));
}

void TodoCardActions::clearReminder(const QString &todoId)
{
    if (const Todo *todo = m_store.find(todoId))
        m_store.updateTodo(todo_card::clearReminder(*todo));
}
