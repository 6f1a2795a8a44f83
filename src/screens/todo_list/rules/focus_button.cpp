#include "focus_button.h"

#include "models/focus_time_texts.h"
#include "models/shown_text.h"

#include <QCoreApplication>

namespace focus_button {

Action handlePress(const QString &todoId, const FocusSessionState &session)
{
    if (session.focusingTodoId == todoId)
        return Action::openFocusScreen;
    // A session that was only prepared, reset or ended early has nothing to lose: the focus
    // page simply takes it over.
    if (!session.focusingTodoId.isEmpty() && session.isActive)
        return Action::showSwitchDialog;
    return Action::openFocusScreen;
}

SwitchDialogLines switchDialogLines(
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
        .currentTask = QCoreApplication::translate("focus_button", "当前正在专注: \"%1\"")
                           .arg(shown_text::bounded(focusingTitle)),
        .elapsed = QCoreApplication::translate("focus_button", "已专注: %1")
                       .arg(focus_time::formatTime(session.elapsedSeconds)),
    };
}

} // namespace focus_button
