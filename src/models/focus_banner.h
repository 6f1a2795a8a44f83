#pragma once

#include "focus_session_state.h"

#include <QString>

// The orange banner across the card of the focusing to-do while its session is active.
namespace focus_banner {

[[nodiscard]] bool showsFocusBanner(const QString &todoId, const FocusSessionState &session);

struct FocusBanner
{
    bool running = false; // "专注中" with a timer icon; paused: "已暂停" with a pause sign
    QString remainingText;
    QString elapsedText;

    friend bool operator==(const FocusBanner &, const FocusBanner &) = default;
};

// Rebuilt on every tick of the session. A paused session reads "已专注 00:00", because pausing
// has already saved the counted seconds into the to-do.
[[nodiscard]] FocusBanner buildFocusBanner(const FocusSessionState &session);

} // namespace focus_banner
