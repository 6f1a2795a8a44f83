#pragma once

#include "models/todo.h"
#include "providers/focus_session_state.h"

#include <QList>
#include <QString>

// What a card's focus button does, and the dialog that switches a running or paused session
// to another to-do.
namespace todo_card {

inline constexpr quint32 kSwitchColor = 0xFFFF9800;

enum class FocusButtonAction {
    openFocusScreen, // go straight to this to-do's focus page
    showSwitchDialog, // another to-do's session is running or paused: ask first
};

FocusButtonAction handleFocusButtonPress(const QString &todoId, const FocusSessionState &session);

struct FocusSwitchDialog
{
    QString title;
    QString currentTaskLine;
    QString elapsedLine;
    QString explanation;
    QString cancelText;
    QString confirmText;
    quint32 confirmColor = 0;

    friend bool operator==(const FocusSwitchDialog &, const FocusSwitchDialog &) = default;
};

// Taken once when the dialog opens; the session keeps ticking underneath. Names the focusing
// to-do as the store holds it, or the card's own to-do when the store no longer has it.
FocusSwitchDialog focusSwitchDialog(
    const Todo &cardTodo, const QList<Todo> &todos, const FocusSessionState &session);

} // namespace todo_card
