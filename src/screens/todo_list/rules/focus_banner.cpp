#include "focus_banner.h"

#include "models/focus_time_texts.h"

namespace focus_banner {

bool showsFocusBanner(const QString &todoId, const FocusSessionState &session)
{
    return session.isActive && session.focusingTodoId == todoId;
}

FocusBanner buildFocusBanner(const FocusSessionState &session)
{
    return {
        .running = session.isRunning,
        .stateText = session.isRunning ? QStringLiteral("专注中") : QStringLiteral("已暂停"),
        .background = session.isRunning ? kRunningBackground : kPausedBackground,
        .remainingText = focus_time::formatTime(session.remainingSeconds),
        .elapsedText
        = QStringLiteral("已专注 %1").arg(focus_time::formatTime(session.elapsedSeconds)),
    };
}

} // namespace focus_banner
