#include "todo_card_look.h"

#include "models/argb_color.h"

namespace todo_card {

CardLook cardLook(const Todo &todo, QDate shownDay, const QString &focusingTodoId)
{
    const bool focusing = !focusingTodoId.isEmpty() && focusingTodoId == todo.id;
    const bool done = todo.isCompletedForDate(LocalDateTime(shownDay));
    const bool hasReminder = todo.reminderTime.has_value();
    return {
        .background = focusing ? withOpacity(kFocusTint, 0.05) : kCardBackground,
        .border = focusing ? withOpacity(kFocusTint, 0.5) : kCardBorder,
        .borderWidth = focusing ? 2 : 1,
        .shadow = focusing ? withOpacity(kFocusTint, 0.1) : withOpacity(0xFF000000, 0.03),
        .stripStart = todo.color(),
        .stripEnd = withOpacity(todo.color(), 0.6),
        .done = done,
        .titleColor = done ? kDoneTitleColor : kTitleColor,
        .showsReminderButton = !done,
        .hasReminder = hasReminder,
        .reminderButtonColor = hasReminder ? kReminderSetColor : kIdleIconColor,
        .isFocusingTodo = focusing,
        .focusButtonTooltip = focusing ? QStringLiteral("返回专注") : QStringLiteral("专注模式"),
        .focusButtonColor = focusing ? kFocusTint : kIdleIconColor,
    };
}

Subtitle buildSubtitle(const Todo &todo, QDate shownDay, QDate today)
{
    return {
        .showsNotes = !todo.notes.isEmpty(),
        .countdown = buildCountdown(todo, shownDay, today),
        .showsReminderLine
        = todo.reminderTime.has_value() && !todo.isCompletedForDate(LocalDateTime(shownDay)),
    };
}

QString tagChipText(const QString &tag)
{
    return QLatin1Char('#') + tag;
}

quint32 tagChipBackground(quint32 todoColor)
{
    return withOpacity(todoColor, 0.1);
}

QString emptyListTitle()
{
    return QStringLiteral("今天没有待办事项");
}

QString emptyListHint()
{
    return QStringLiteral("点击下方按钮添加新任务");
}

QString editMenuText()
{
    return QStringLiteral("编辑");
}

QString deleteMenuText()
{
    return QStringLiteral("删除");
}

QString deleteConfirmTitle()
{
    return QStringLiteral("确认删除");
}

QString deleteConfirmText(const QString &title)
{
    return QStringLiteral("确定要删除 \"%1\" 吗？").arg(title);
}

QString cancelText()
{
    return QStringLiteral("取消");
}

} // namespace todo_card
