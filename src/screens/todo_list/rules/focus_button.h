#pragma once

#include "models/focus_session_state.h"
#include "models/todo.h"

#include <QList>
#include <QString>

// What a card's focus button does, and what the dialog that switches a running or paused
// session to another to-do says.
namespace focus_button {

enum class Action {
    openFocusScreen, // go straight to this to-do's focus page
    showSwitchDialog, // another to-do's session is running or paused: ask first
};

[[nodiscard]] Action handlePress(const QString &todoId, const FocusSessionState &session);

struct SwitchDialogLines
{
    QString currentTask; // "当前正在专注: \"{title}\""
    QString elapsed; // "已专注: {elapsed}"

    friend bool operator==(const SwitchDialogLines &, const SwitchDialogLines &) = default;
};

// Taken once when the dialog opens; the session keeps ticking underneath. Names the focusing
// to-do as the store holds it, or the card's own to-do when the store no longer has it.
[[nodiscard]] SwitchDialogLines switchDialogLines(
    const Todo &cardTodo, const QList<Todo> &todos, const FocusSessionState &session);

} // namespace focus_button
