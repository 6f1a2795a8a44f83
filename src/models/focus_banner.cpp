/*
 * Decides whether a card shows the focus banner and builds the banner's texts from a session
 * snapshot.
 */
#include "focus_banner.h"

#include "models/focus_time_texts.h"

#include <QCoreApplication>

namespace focus_banner {

bool showsFocusBanner(const QString &todoId, const FocusSessionState &session)
{
    // A finished or reset session hides the banner even when its to-do id still matches.
    return session.isActive && session.focusingTodoId == todoId;
}

FocusBanner buildFocusBanner(const FocusSessionState &session)
{
    return {
        .running = session.isRunning,
        .remainingText = focus_time::formatTime(session.remainingSeconds),
        .elapsedText = QCoreApplication::translate("focus_banner", "已专注 %1")
                           .arg(focus_time::formatTime(session.elapsedSeconds)),
    };
}

} // namespace focus_banner
