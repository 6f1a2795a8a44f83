#include "focus_button.h"

#include "models/focus_time_texts.h"

namespace todo_card {

FocusButtonAction handleFocusButtonPress(const QString &todoId, const FocusSessionState &session)
{
    if (session.focusingTodoId == todoId)
        return FocusButtonAction::openFocusScreen;
    // A session that was only prepared, reset or ended early has nothing to lose: the focus
    // page simply takes it over.
    if (!session.focusingTodoId.isEmpty() && session.isActive)
        return FocusButtonAction::showSwitchDialog;
    return FocusButtonAction::openFocusScreen;
}

FocusSwitchDialog focusSwitchDialog(
    const Todo &cardTodo, const QList<Todo> &todos, const FocusSessionState &session)
{
    QString focusingTitle = cardTodo.title;
    for (const Todo &todo : todos) {
        if (todo.id == session.focusingTodoId) {
            focusingTitle = todo.title;
            break;
        }
    }
    return {
        .title = QStringLiteral("切换专注任务"),
        .currentTaskLine = QStringLiteral("当前正在专注: \"%1\"").arg(focusingTitle),
        .elapsedLine
        = QStringLiteral("已专注: %1").arg(focus_time::formatTime(session.elapsedSeconds)),
        .explanation = QStringLiteral("切换任务将保存当前专注时间并开始新任务的专注。"),
        .cancelText = QStringLiteral("取消"),
        .confirmText = QStringLiteral("切换"),
        .confirmColor = kSwitchColor,
    };
}

} // namespace todo_card
