#include "todo_card_texts.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "screens/todo_list/rules/focus_banner.h"
#include "screens/todo_list/rules/focus_button.h"
#include "screens/todo_list/rules/reminder_line.h"
#include "screens/todo_list/rules/todo_card_look.h"
#include "screens/todo_list/rules/todo_card_reminder.h"
#include "widgets/home_store_access.h"

#include <QColor>

TodoCardTexts::TodoCardTexts(TodoProvider &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

TodoCardTexts *TodoCardTexts::create(QQmlEngine *, QJSEngine *jsEngine)
{
    return new TodoCardTexts(todoStoreOf(*jsEngine));
}

QString TodoCardTexts::emptyListTitle() const
{
    return todo_card::emptyListTitle();
}

QString TodoCardTexts::emptyListHint() const
{
    return todo_card::emptyListHint();
}

QString TodoCardTexts::editMenuText() const
{
    return todo_card::editMenuText();
}

QString TodoCardTexts::deleteMenuText() const
{
    return todo_card::deleteMenuText();
}

QString TodoCardTexts::deleteConfirmTitle() const
{
    return todo_card::deleteConfirmTitle();
}

QString TodoCardTexts::cancelText() const
{
    return todo_card::cancelText();
}

QColor TodoCardTexts::deleteColor() const
{
    return QColor::fromRgba(todo_card::kDeleteColor);
}

QColor TodoCardTexts::idleIconColor() const
{
    return QColor::fromRgba(todo_card::kIdleIconColor);
}

QString TodoCardTexts::reminderButtonTooltip() const
{
    return todo_card::reminderButtonTooltip();
}

QString TodoCardTexts::reminderSheetTitle() const
{
    return todo_card::reminderSheetTitle();
}

QString TodoCardTexts::pickReminderTimeText() const
{
    return todo_card::pickReminderTimeText();
}

QString TodoCardTexts::clearReminderText() const
{
    return todo_card::clearReminderText();
}

QVariantList TodoCardTexts::reminderPresets() const
{
    QVariantList presets;
    for (const todo_card::ReminderPreset &preset : todo_card::reminderPresets()) {
        presets.append(QVariantMap { { QStringLiteral("label"), preset.label },
            { QStringLiteral("minutes"), preset.minutes } });
    }
    return presets;
}

QString TodoCardTexts::deleteConfirmText(const QString &title) const
{
    return todo_card::deleteConfirmText(title);
}

QVariantMap TodoCardTexts::reminderLine(const QString &todoId) const
{
    const Todo *todo = m_store.find(todoId);
    if (!todo)
        return {};
    const auto line = reminder_line::buildReminderLine(*todo, m_store.clock().now());
    if (!line)
        return {};
    return { { QStringLiteral("text"), line->text },
        { QStringLiteral("color"), QColor::fromRgba(line->color) } };
}

QVariantMap TodoCardTexts::focusBanner() const
{
    const auto banner = focus_banner::buildFocusBanner(FocusSessionState::of(m_store));
    return { { QStringLiteral("running"), banner.running },
        { QStringLiteral("stateText"), banner.stateText },
        { QStringLiteral("background"), QColor::fromRgba(banner.background) },
        { QStringLiteral("remainingText"), banner.remainingText },
        { QStringLiteral("elapsedText"), banner.elapsedText },
        { QStringLiteral("pillColor"), QColor::fromRgba(focus_banner::kTimePillBackground) },
        { QStringLiteral("elapsedColor"), QColor::fromRgba(focus_banner::kElapsedTextColor) } };
}

QVariantMap TodoCardTexts::focusSwitchDialog(const QString &cardTodoId) const
{
    const Todo *cardTodo = m_store.find(cardTodoId);
    if (!cardTodo)
        return {};
    const auto dialog
        = todo_card::focusSwitchDialog(*cardTodo, m_store.todos(), FocusSessionState::of(m_store));
    return { { QStringLiteral("title"), dialog.title },
        { QStringLiteral("currentTaskLine"), dialog.currentTaskLine },
        { QStringLiteral("elapsedLine"), dialog.elapsedLine },
        { QStringLiteral("explanation"), dialog.explanation },
        { QStringLiteral("cancelText"), dialog.cancelText },
        { QStringLiteral("confirmText"), dialog.confirmText },
        { QStringLiteral("confirmColor"), QColor::fromRgba(dialog.confirmColor) } };
}
