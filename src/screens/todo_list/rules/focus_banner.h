#pragma once

#include "providers/focus_session_state.h"

#include <QString>

// The orange banner across the card of the focusing to-do while its session is active.
namespace focus_banner {

inline constexpr quint32 kRunningBackground = 0xFFFF9800;
inline constexpr quint32 kPausedBackground = 0xFFFFB74D;
inline constexpr quint32 kTimePillBackground = 0x33FFFFFF; // white at 20 %
inline constexpr quint32 kElapsedTextColor = 0xE6FFFFFF; // white at 90 %

struct FocusBanner
{
    bool running = false; // a timer icon while running, a pause sign while paused
    QString stateText;
    quint32 background = 0;
    QString remainingText;
    QString elapsedText;

    friend bool operator==(const FocusBanner &, const FocusBanner &) = default;
};

bool showsFocusBanner(const QString &todoId, const FocusSessionState &session);

// Meant to be rebuilt every second while shown. A paused session reads "已专注 00:00", because
// pausing has already saved the counted seconds into the to-do.
FocusBanner buildFocusBanner(const FocusSessionState &session);

} // namespace focus_banner
